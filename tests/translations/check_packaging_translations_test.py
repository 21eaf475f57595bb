#!/usr/bin/env python3
"""The packaging check finds a language left out anywhere, and passes sound files."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_packaging_translations as check  # noqa: E402

DESKTOP = """[Desktop Entry]
Name=Zandrel
GenericName=Match-Three Puzzle
GenericName[de]=Drei-gewinnt-Puzzle
GenericName[pt_BR]=Quebra-cabeça de combinar três
Comment=Swap neighbouring items
Comment[de]=Benachbarte Steine tauschen
Comment[pt_BR]=Troque peças vizinhas
Keywords=match-three;
Keywords[de]=Drei gewinnt;
Keywords[pt_BR]=combinar três;
"""

METAINFO = """<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <name>Zandrel</name>
  <summary>Swap neighbouring items</summary>
  <summary xml:lang="de">Benachbarte Steine tauschen</summary>
  <summary xml:lang="pt_BR">Troque peças vizinhas</summary>
  <description>
    <p>A match-three game.</p>
    <p xml:lang="de">Ein Drei-gewinnt-Spiel.</p>
    <p xml:lang="pt_BR">Um jogo de combinar três.</p>
    <ul>
      <li>Hints</li>
      <li xml:lang="de">Tipps</li>
      <li xml:lang="pt_BR">Dicas</li>
      <li>Saved games</li>
      <li xml:lang="de">Gespeicherte Spiele</li>
      <li xml:lang="pt_BR">Jogos salvos</li>
    </ul>
  </description>
  <screenshots><screenshot type="default">
    <caption>A level in play</caption>
    <caption xml:lang="de">Ein Level im Spiel</caption>
    <caption xml:lang="pt_BR">Um nível em andamento</caption>
  </screenshot></screenshots>
  <keywords>
    <keyword>puzzle</keyword>
    <keyword xml:lang="de">Puzzle</keyword>
    <keyword xml:lang="pt_BR">quebra-cabeça</keyword>
  </keywords>
</component>
"""

MIME = """<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-zandrel-saved-game">
    <comment>Zandrel saved game</comment>
    <comment xml:lang="de">Zandrel-Spielstand</comment>
    <comment xml:lang="pt_BR">Jogo salvo do Zandrel</comment>
  </mime-type>
</mime-info>
"""

README = """| language | | |
|---|---|---|
| Deutsch | `de` | Benachbarte Steine tauschen |
| Português (Brasil) | `pt_BR` | Troque peças vizinhas |
"""

# (what is wrong, the file, the text replaced, its replacement, a word of the fault)
CASES = [
    ("sound", "desktop", "", "", None),
    ("a desktop key not translated", "desktop", "Comment[pt_BR]=Troque peças vizinhas\n", "",
     "Comment: no translation in pt_BR"),
    ("a mistyped language code", "desktop", "Keywords[pt_BR]", "Keywords[pt-BR]",
     "a translation in pt-BR"),
    ("a list item not translated", "metainfo", '      <li xml:lang="de">Gespeicherte Spiele</li>\n',
     "", '"Saved games": no translation in de'),
    ("a new English paragraph", "metainfo", "    <ul>\n", "    <p>Twenty swaps.</p>\n    <ul>\n",
     '"Twenty swaps.": no translation in de'),
    ("a translation before its English", "metainfo", "<caption>A level in play</caption>", "",
     "follows no English text"),
    ("keywords not translated", "metainfo", '<keyword xml:lang="de">Puzzle</keyword>', "",
     "<keyword>: no translation in de"),
    ("the file type not named", "mime", '<comment xml:lang="de">Zandrel-Spielstand</comment>', "",
     "<comment>: no translation in de"),
    ("no README row", "readme", "| Deutsch | `de` | Benachbarte Steine tauschen |\n", "",
     "language table: no translation in de"),
]


class PackagingCheckTest(unittest.TestCase):
    def test_each_fault_is_found_and_sound_files_pass(self):
        texts = {"desktop": DESKTOP, "metainfo": METAINFO, "mime": MIME, "readme": README}
        for what, kind, old, new, fault in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                paths = {}
                for name, text in texts.items():
                    if name == kind:
                        self.assertIn(old, text)
                        text = text.replace(old, new)
                    paths[name] = os.path.join(folder, name)
                    with open(paths[name], "w", encoding="utf-8") as file:
                        file.write(text)
                for language in ("de", "pt_BR"):
                    open(os.path.join(folder, f"zandrel_{language}.ts"), "w").close()
                printed = io.StringIO()
                with contextlib.redirect_stdout(printed):
                    status = check.main(["check", folder, paths["desktop"], paths["metainfo"],
                                         paths["mime"], paths["readme"]])
                if fault is None:
                    self.assertEqual((status, printed.getvalue()), (0, ""))
                else:
                    self.assertEqual(status, 1)
                    self.assertIn(fault, printed.getvalue())

if __name__ == "__main__":
    unittest.main()
