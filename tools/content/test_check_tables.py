"""The authoring hints of check_tables.py, each found in a copy of the shipped tables with one fault."""
import os
import shutil
import tempfile
import unittest

import check_tables

SHIPPED = os.path.join(check_tables.ROOT, "resources")


def hints(edit=None):
    """The hints on a copy of the shipped tables and phrases, after `edit(folder)`."""
    with tempfile.TemporaryDirectory() as folder:
        for part in ("DB", "Localization"):
            shutil.copytree(os.path.join(SHIPPED, part), os.path.join(folder, part))
        if edit:
            edit(folder)
        saved = check_tables.DB_DIR, check_tables.PHRASES
        check_tables.DB_DIR = os.path.join(folder, "DB")
        check_tables.PHRASES = os.path.join(folder, "Localization", "Phrases.csv")
        report = check_tables.Report()
        try:
            content = check_tables.Content(report)
            check_tables.check_ids(content, report)
            check_tables.check_phrases(report)
        finally:
            check_tables.DB_DIR, check_tables.PHRASES = saved
        return report.problems


def set_cell(table, line, column, value):
    """An edit: the cell of a table's line (1 is the header) set to `value`."""
    def edit(folder):
        path = os.path.join(folder, "DB", table + ".csv")
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        fields = lines[line - 1].split(",")
        fields[column] = value
        lines[line - 1] = ",".join(fields)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    return edit


def replace_phrase(old, new):
    def edit(folder):
        path = os.path.join(folder, "Localization", "Phrases.csv")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        assert old in text, old
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))
    return edit


class CheckTablesTest(unittest.TestCase):
    def test_the_shipped_content_gives_no_hint(self):
        self.assertEqual(hints(), [])

    def test_each_fault_gives_its_hint(self):
        cases = {
            "grade in another case": (set_cell("Nubling", 2, 2, "common"), "reads as Common but should be spelt so"),
            "position not a number": (set_cell("Nubling", 2, 3, "left"), "is not a number; the game would read 0"),
            "position off the strip": (set_cell("Furniture", 2, 2, "3000"), "lies outside the 2880 x 2560 room strip"),
            "stage switched off": (set_cell("Stage List", 3, 1, "0"), "so the game skips this stage"),
            "reserved word in an id": (set_cell("Shop Item", 2, 0, "Gem Bottle"), "contains the reserved word 'gem'"),
            "particle glued to a token": (replace_phrase("Button OK,", "Zz,{[Name]}가 왔어요\nButton OK,"),
                                          "a particle is glued to {[Name]}"),
            "wrong particle after the egg names": (replace_phrase("{0}을", "{0}를"), "which is the wrong particle"),
        }
        for name, (edit, hint) in cases.items():
            with self.subTest(name):
                found = hints(edit)
                self.assertTrue(any(hint in problem for problem in found), found)


if __name__ == "__main__":
    unittest.main()
