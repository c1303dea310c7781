#!/usr/bin/python3
"""Checks that the game code reads saves, tables and prices through their one home: no save key or table
section looked up by its text outside services/SaveKeys.h and services/Tables, no gold or diamonds taken and no
shortage prompt written outside services/Purse, and no run state paused or resumed outside AttRun. Only texts
that mean nothing else are checked: a save key that is also a field of some table row ("id", "lv") and a
section that is also an id ("3000") could be either, so this check leaves them to review."""

import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAME_FOLDERS = ["services", "battle", "progression", "town", "game", "app"]
SAVE_KEYS = Path("services/SaveKeys.h")
TABLES = {Path("services/Tables.h"), Path("services/Tables.cpp")}
PURSE = {Path("services/Purse.h"), Path("services/Purse.cpp")}
# A text used as a key: an argument after the document (`json::Int(user, "qhlv")`), an index
# (`user["qhlv"]`), or the first of a pair or list (`{"qhlv", 0}`).
LOOKUP = r'(?:,\s*|\[|\{)"(%s)"\s*[)\],}]'


def game_sources():
    for folder in GAME_FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(ROOT), path.read_text(encoding="utf-8")


def keys_of(value, found):
    if isinstance(value, dict):
        for key, inner in value.items():
            found.add(key)
            keys_of(inner, found)
    elif isinstance(value, list):
        for inner in value:
            keys_of(inner, found)
    return found


TABLE_DOCS = [
    json.loads(path.read_text(encoding="utf-8")) for path in sorted((ROOT / "assets/data/Json").glob("*.json"))
]
SECTIONS = {key for doc in TABLE_DOCS for key in doc}
ROW_FIELDS = set()
for doc in TABLE_DOCS:
    for section in doc.values():
        keys_of(section, ROW_FIELDS)
SAVE_KEY_TEXTS = set(re.findall(r'constexpr char k\w+\[\] = "([^"]*)";', (ROOT / SAVE_KEYS).read_text()))
PREF_KEY_TEXTS = set(re.findall(r'"([^"]*)"', (ROOT / "services/PrefKeys.h").read_text()))


def uses(pattern, homes):
    found = []
    for path, text in game_sources():
        if path in homes:
            continue
        for number, line in enumerate(text.splitlines(), 1):
            if not line.lstrip().startswith("//") and re.search(pattern, line):
                found.append(f"{path}:{number}: {line.strip()}")
    return found


class Homes(unittest.TestCase):
    def test_save_keys_are_spelled_only_in_their_home(self):
        keys = sorted(SAVE_KEY_TEXTS - ROW_FIELDS)
        self.assertGreater(len(keys), 50, "SaveKeys.h was not read")
        self.assertIn("qhlv", keys)
        self.assertEqual(uses(LOOKUP % "|".join(map(re.escape, keys)), {SAVE_KEYS}), [])

    def test_table_sections_are_spelled_only_in_their_home(self):
        # Numbered sections of four digits and more, whatever else they name, and the named ones that are
        # nothing else.
        sections = sorted(
            key
            for key in SECTIONS
            if (key.isdigit() and len(key) >= 4)
            or (not key.isdigit() and key not in ROW_FIELDS | SAVE_KEY_TEXTS | PREF_KEY_TEXTS)
        )
        self.assertIn("20000", sections)
        self.assertIn("3000", sections)
        self.assertEqual(uses(LOOKUP % "|".join(map(re.escape, sections)), TABLES), [])

    def test_gold_and_diamonds_are_taken_only_by_the_purse(self):
        taking = [
            r"SaveKeyDec\(\s*pref::kMasonry",
            r"\[savekey::kMoney\]",
            r"json::Add\([^;]*savekey::kMoney",
            r"金币不足|砖石不足",
        ]
        self.assertEqual(uses("|".join(taking), PURSE), [])

    def test_the_run_is_paused_and_resumed_only_by_att_run(self):
        writes = r"\bgameType\s*(?:[-+]?=(?!=)|\+\+|--)|(?:\+\+|--)\s*gameType\b"
        homes = {path for path, _ in game_sources() if path.name.startswith("AttRun")}
        self.assertEqual(uses(writes, homes), [])


if __name__ == "__main__":
    unittest.main()
