#!/usr/bin/env python3
"""Writes template.ts: the Qt texts the game shows, for translators to fill.

usage: make_template.py LCONVERT QTBASE_QM TEMPLATE_TS

Reads one of Qt's own catalogues (qtbase_de.qm, say) with lconvert, keeps the
contexts of the standard buttons, the message, input and file dialogs, the
line edit's and scroll bar's menus, drops the translations and writes the
rest as an unfinished catalogue with no language.
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The contexts the game's windows and messages reach, with the messages of each to leave
# out (texts of dialogs the game never opens).
CONTEXTS = {
    "QPlatformTheme": set(),
    "QGnomeTheme": set(),
    "QDialogButtonBox": set(),
    "QMessageBox": {"About Qt"},
    "QInputDialog": set(),
    "QFileDialog": set(),
    "QFileSystemModel": set(),
    "QAbstractFileIconProvider": set(),
    "QLineEdit": set(),
    "QWidgetTextControl": set(),
    "QUnicodeControlCharacterMenu": set(),
    "QScrollBar": set(),
    "QDialog": set(),
    "QWhatsThisAction": set(),
    # The system's reasons and the picture reader's, inside the game's own
    # messages about a file.
    "QIODevice": set(),
    "QImageReader": set(),
}


def main(lconvert, qm, template):
    with tempfile.NamedTemporaryFile(suffix=".ts") as whole:
        subprocess.run([lconvert, "-drop-translations", "-i", qm, "-o", whole.name],
                       check=True)
        root = ElementTree.parse(whole.name).getroot()
    root.attrib.pop("language", None)
    root.set("sourcelanguage", "en")
    for context in list(root.iter("context")):
        name = context.findtext("name")
        if name not in CONTEXTS:
            root.remove(context)
            continue
        for message in list(context.iter("message")):
            source = message.findtext("source")
            if source in CONTEXTS[name] or source.startswith("<"):
                context.remove(message)
    contexts = sorted(root.findall("context"), key=lambda c: c.findtext("name"))
    for context in contexts:
        root.remove(context)
        messages = sorted(context.findall("message"), key=lambda m: m.findtext("source"))
        for message in messages:
            context.remove(message)
            context.append(message)
        root.append(context)
    ElementTree.indent(root)
    with open(template, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ElementTree.tostring(root, encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
