#!/usr/bin/env python3
"""The catalogue check finds each kind of fault and passes a sound entry."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_catalogues  # noqa: E402

CR = '<byte value="xd"/>'


def catalogue(message):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="pl_PL" sourcelanguage="en">\n'
            f'<context><name>Message</name>{message}</context></TS>\n')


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
]


class CatalogueFaultsTest(unittest.TestCase):
    def test_each_fault_is_reported_and_a_sound_entry_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, message, fault in CASES:
                with self.subTest(name):
                    path = os.path.join(folder, "zandrel_pl.ts")
                    with open(path, "w", encoding="utf-8") as file:
                        file.write(catalogue(message))
                    faults = check_catalogues.catalogue_faults(path)
                    if fault:
                        self.assertEqual(len(faults), 1, faults)
                        self.assertIn(fault, faults[0])
                    else:
                        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
