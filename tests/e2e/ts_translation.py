#!/usr/bin/python3
"""Prints the finished translation of one source text of a Qt Linguist
catalogue, with its line breaks as the screen shows them (new lines).
Exits 1 when the catalogue lacks the text or has not translated it yet, so
a test cannot pass on the English text by accident.

Usage: ts_translation.py CATALOGUE CONTEXT SOURCE
"""
import sys
import xml.etree.ElementTree as ElementTree


def text_of(element):
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append("\n")
        parts.append(child.tail or "")
    return "".join(parts)


def main():
    catalogue, context_name, source = sys.argv[1:4]
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        if context.findtext("name") != context_name:
            continue
        for message in context.iter("message"):
            if text_of(message.find("source")) != source.replace("\r", "\n"):
                continue
            translation = message.find("translation")
            text = text_of(translation)
            if translation.get("type") or not text:
                print(f"{catalogue}: {context_name}: {source!r} is not translated", file=sys.stderr)
                return 1
            print(text, end="")
            return 0
    print(f"{catalogue}: {context_name}: no {source!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
