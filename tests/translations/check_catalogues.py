#!/usr/bin/env python3
"""Checks the translation catalogues against the code and against themselves.

usage: check_catalogues.py LUPDATE TS... -- LUPDATE_ARGUMENTS...
       check_catalogues.py --qt TEMPLATE TS...

- lupdate, run on copies of the catalogues with the project's own arguments,
  changes nothing: every text of the code is in them and none has vanished;
- with --qt, the game's catalogues of Qt's own texts hold exactly the texts
  of the template, no more, no fewer;
- each catalogue's language is the one its file name gives (zandrel_de.ts
  is de or de_DE), so lrelease counts the right plural forms;
- no entry is unfinished, vanished or obsolete, and none is empty;
- every translation keeps the placeholders of its source (%1 to %9, %n), each
  as often as the source has it, and at most one access-key mark "&".
"""
import collections
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:L?[1-9]|L?n)")
ACCESS_KEY = re.compile(r"&(?!&)")
# Arabic writes its letters joined, and Qt shapes the underlined letter of an
# access key apart from its neighbours: an access key splits the writing
# unless it marks a letter that joins nothing after it (alef, dal, ra, waw
# and their kin) at a word's start or after another such letter.
ARABIC_LETTER = re.compile("[\u0620-\u064a\u066e-\u06d3\u06fa-\u06ff]")
JOINS_NOTHING_AFTER = set("\u0621\u0622\u0623\u0624\u0625\u0627\u0629\u062f\u0630\u0631"
                          "\u0632\u0648")


def splits_joined_letters(text):
    """Whether an access key falls inside joined Arabic letters."""
    for mark in ACCESS_KEY.finditer(text):
        before = text[mark.start() - 1] if mark.start() > 0 else " "
        after = text[mark.end()] if mark.end() < len(text) else " "
        joined_before = ARABIC_LETTER.match(before) and before not in JOINS_NOTHING_AFTER
        if ARABIC_LETTER.match(after) and (after not in JOINS_NOTHING_AFTER or joined_before):
            return True
    return False


def text_of(element):
    """The element's text with lupdate's <byte value="xd"/> as a carriage return."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def placeholders(text):
    return collections.Counter(p.replace("L", "") for p in PLACEHOLDER.findall(text))


def file_language(path):
    """The language a catalogue's file name gives: "pt_BR" for zandrel_pt_BR.ts."""
    stem = os.path.splitext(os.path.basename(path))[0]
    return stem.split("_", 1)[1]


def catalogue_faults(path):
    faults = []
    name = os.path.basename(path)
    root = ElementTree.parse(path).getroot()
    language, expected = root.get("language") or "", file_language(path)
    if language != expected and not language.startswith(expected + "_"):
        faults.append(f"{name}: its language is {language!r}, not {expected!r}")
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            where = f"{name}: {context_name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where} is {kind}")
                continue
            forms = translation.findall("numerusform") or [translation]
            for form in forms:
                translated = text_of(form)
                if not translated.strip():
                    faults.append(f"{where} has an empty translation")
                    continue
                if placeholders(translated) != placeholders(source):
                    faults.append(
                        f"{where} -> {translated!r}: placeholders "
                        f"{sorted(placeholders(translated).elements())} instead of "
                        f"{sorted(placeholders(source).elements())}")
                if "&" in source and len(ACCESS_KEY.findall(translated)) > 1:
                    faults.append(f"{where} -> {translated!r}: more than one access key")
                if "&" in source and splits_joined_letters(translated):
                    faults.append(f"{where} -> {translated!r}: the access key splits "
                                  "joined letters")
    return faults


def stale_catalogues(lupdate, catalogues, arguments):
    """The catalogues that lupdate would change."""
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for path in catalogues:
            copy = os.path.join(folder, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        subprocess.run([lupdate, *arguments, "-ts", *copies], check=True,
                       stdout=subprocess.DEVNULL)
        return [path for path, copy in zip(catalogues, copies)
                if not filecmp.cmp(path, copy, shallow=False)]


def messages(path):
    """The (context, source) pairs of a catalogue."""
    return {(context.findtext("name"), text_of(message.find("source")))
            for context in ElementTree.parse(path).getroot().iter("context")
            for message in context.iter("message")}


def template_faults(template, path):
    """What a catalogue of Qt's texts lacks of the template, or has beyond it."""
    wanted, present = messages(template), messages(path)
    name = os.path.basename(path)
    return ([f"{name}: {context}: {source!r} is missing" for context, source
             in sorted(wanted - present)] +
            [f"{name}: {context}: {source!r} is not in the template" for context, source
             in sorted(present - wanted)])


def main(argv):
    if argv[1] == "--qt":
        template, catalogues = argv[2], argv[3:]
        faults = []
        for path in catalogues:
            faults += template_faults(template, path) + catalogue_faults(path)
        for fault in faults:
            print(fault)
        return 1 if faults else 0
    split = argv.index("--")
    lupdate, catalogues, arguments = argv[1], argv[2:split], argv[split + 1:]
    faults = [f"{path} is not up to date with the code: run the update_translations target"
              for path in stale_catalogues(lupdate, catalogues, arguments)]
    for path in catalogues:
        faults += catalogue_faults(path)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
