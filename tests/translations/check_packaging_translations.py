#!/usr/bin/env python3
"""Checks that what the desktop shows of the game speaks every language it ships.

usage: check_packaging_translations.py TRANSLATIONS_DIR DESKTOP METAINFO MIME README

The languages are those with a catalogue TRANSLATIONS_DIR/zandrel_<lang>.ts.
For each of them:
- the desktop entry has its GenericName, Comment and Keywords;
- the metainfo translates every English summary, paragraph, list item and
  screenshot caption, each followed by its translations as the file keeps
  them, and has keywords in it;
- the shared-mime-info file names the saved games' type in it;
- the README's language table has its row.
A translation in a language without a catalogue is a fault as well: a
mistyped code ("pt-BR") that no desktop would pick.
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
MIME_COMMENT = "{http://www.freedesktop.org/standards/shared-mime-info}comment"
DESKTOP_KEYS = ("GenericName", "Comment", "Keywords")
METAINFO_TRANSLATED = ("summary", "p", "li", "caption")


def shipped_languages(folder):
    return {os.path.basename(path)[len("zandrel_"):-len(".ts")]
            for path in glob.glob(os.path.join(folder, "zandrel_*.ts"))}


def coverage_faults(where, present, languages):
    return ([f"{where}: no translation in {language}" for language in sorted(languages - present)] +
            [f"{where}: a translation in {language}, which the game does not ship"
             for language in sorted(present - languages)])


def desktop_faults(path, languages):
    present = {key: set() for key in DESKTOP_KEYS}
    with open(path, encoding="utf-8") as file:
        for line in file:
            match = re.match(r"(\w+)\[([^\]]+)\]=", line)
            if match and match.group(1) in present:
                present[match.group(1)].add(match.group(2))
    name = os.path.basename(path)
    return [fault for key in DESKTOP_KEYS
            for fault in coverage_faults(f"{name}: {key}", present[key], languages)]


def metainfo_faults(path, languages):
    name = os.path.basename(path)
    faults = []
    for parent in ElementTree.parse(path).getroot().iter():
        group = None  # the English element and the languages translating it
        for child in list(parent) + [None]:
            language = None if child is None else child.get(XML_LANG)
            if child is not None and child.tag in METAINFO_TRANSLATED and language:
                if group is None or group[0].tag != child.tag:
                    faults.append(f"{name}: <{child.tag} xml:lang=\"{language}\"> follows no "
                                  "English text")
                else:
                    group[1].add(language)
                continue
            if group is not None:
                english = " ".join((group[0].text or "").split())
                faults += coverage_faults(f"{name}: <{group[0].tag}> \"{english[:50]}\"",
                                          group[1], languages)
            group = (child, set()) if child is not None and child.tag in METAINFO_TRANSLATED \
                else None
    keywords = {keyword.get(XML_LANG) for keyword in ElementTree.parse(path).iter("keyword")}
    return faults + coverage_faults(f"{name}: <keyword>", keywords - {None}, languages)


def mime_faults(path, languages):
    present = {comment.get(XML_LANG) for comment in ElementTree.parse(path).iter(MIME_COMMENT)}
    return coverage_faults(f"{os.path.basename(path)}: <comment>", present - {None}, languages)


def readme_faults(path, languages):
    with open(path, encoding="utf-8") as file:
        rows = set(re.findall(r"^\|[^|\n]*\|\s*`([^`]+)`\s*\|", file.read(), re.MULTILINE))
    return coverage_faults(f"{os.path.basename(path)}: language table", rows, languages)


def main(argv):
    if len(argv) != 6:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    folder, desktop, metainfo, mime, readme = argv[1:]
    languages = shipped_languages(folder)
    faults = (desktop_faults(desktop, languages) + metainfo_faults(metainfo, languages) +
              mime_faults(mime, languages) + readme_faults(readme, languages))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
