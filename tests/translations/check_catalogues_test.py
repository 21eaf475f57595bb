#!/usr/bin/env python3
"""The catalogue check finds each kind of fault and passes a sound entry."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_catalogues  # noqa: E402

CR = '<byte value="xd"/>'


def catalogue(message, language="pl_PL", context="Message"):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}" sourcelanguage="en">\n'
            f'<context><name>{context}</name>{message}</context></TS>\n')


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    return path


def plain(source, translation, kind=None):
    attribute = f' type="{kind}"' if kind else ""
    return (f"<message><source>{source}</source>"
            f"<translation{attribute}>{translation}</translation></message>")


def plural(source, *forms):
    inner = "".join(f"<numerusform>{form}</numerusform>" for form in forms)
    return (f'<message numerus="yes"><source>{source}</source>'
            f"<translation>{inner}</translation></message>")


CASES = [
    ("sound, reordered", plain(f"Level %1{CR}Average: %2", f"Średnio: %2{CR}Poziom %1"), ""),
    ("sound plural", plural("%n attacks", "%n atak", "%n ataki", "%n ataków"), ""),
    ("sound access key", plain("S&amp;tart", "&amp;Start"), ""),
    ("a placeholder lost", plain("Row %1 column %2", "Zeile %1"), "placeholders"),
    ("a placeholder added", plain("Undo", "Cofnij %1"), "placeholders"),
    ("a placeholder doubled", plain("Row %1", "%1 %1"), "placeholders"),
    ("a plural form without its count", plural("%n attacks", "%n atak", "ataki", "%n ataków"),
     "placeholders"),
    ("unfinished", plain("Undo", "", "unfinished"), "unfinished"),
    ("vanished", plain("Undo", "Cofnij", "vanished"), "vanished"),
    ("obsolete", plain("Undo", "Cofnij", "obsolete"), "obsolete"),
    ("empty", plain("Undo", ""), "empty"),
    ("two access keys", plain("S&amp;tart", "&amp;St&amp;art"), "access key"),
    ("an Arabic access key on a word's first, unjoining letter",
     plain("&amp;Sound", "&amp;الأصوات"), ""),
    ("an Arabic access key after a letter that joins nothing after it",
     plain("Remo&amp;ve", "إ&amp;زالة"), ""),
    ("an Arabic access key inside a word", plain("&amp;Background", "ال&amp;خلفية"),
     "splits joined letters"),
    ("an Arabic access key on a letter joined to the next", plain("&amp;Yes", "&amp;نعم"),
     "splits joined letters"),
]


class CatalogueFaultsTest(unittest.TestCase):
    def test_each_fault_is_reported_and_a_sound_entry_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, message, fault in CASES:
                with self.subTest(name):
                    path = write(folder, "zandrel_pl.ts", catalogue(message))
                    faults = check_catalogues.catalogue_faults(path)
                    if fault:
                        self.assertEqual(len(faults), 1, faults)
                        self.assertIn(fault, faults[0])
                    else:
                        self.assertEqual(faults, [])

    def test_a_catalogue_speaks_the_language_of_its_file_name(self):
        cases = [
            ("zandrel_pt_BR.ts", "pt_BR", True),
            ("zandrel_nb.ts", "nb_NO", True),
            ("qt_sv.ts", "sv", True),
            ("zandrel_pt_PT.ts", "pt_BR", False),
            ("zandrel_zh_TW.ts", "zh_CN", False),
            ("qt_sv.ts", "", False),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for name, language, sound in cases:
                with self.subTest(f"{name} in {language!r}"):
                    path = write(folder, name, catalogue(plain("Undo", "Cofnij"), language))
                    faults = check_catalogues.catalogue_faults(path)
                    if sound:
                        self.assertEqual(faults, [])
                    else:
                        self.assertEqual(len(faults), 1, faults)
                        self.assertIn("its language is", faults[0])


class QtCatalogueTest(unittest.TestCase):
    def test_a_catalogue_of_qt_texts_holds_exactly_the_template_texts(self):
        template_messages = plain("&amp;Yes", "", "unfinished") + plain("Cancel", "", "unfinished")
        cases = [
            ("complete", plain("&amp;Yes", "&amp;Ja") + plain("Cancel", "Avbryt"), []),
            ("one missing", plain("&amp;Yes", "&amp;Ja"), ["'Cancel' is missing"]),
            ("one beyond", plain("&amp;Yes", "&amp;Ja") + plain("Cancel", "Avbryt") +
             plain("Help", "Hjälp"), ["'Help' is not in the template"]),
        ]
        with tempfile.TemporaryDirectory() as folder:
            template = write(folder, "template.ts",
                             catalogue(template_messages, "", "QPlatformTheme"))
            for name, messages, expected in cases:
                with self.subTest(name):
                    path = write(folder, "qt_sv.ts",
                                 catalogue(messages, "sv", "QPlatformTheme"))
                    faults = check_catalogues.template_faults(template, path)
                    self.assertEqual(len(faults), len(expected), faults)
                    for fault, wanted in zip(faults, expected):
                        self.assertIn(wanted, fault)


if __name__ == "__main__":
    unittest.main()
