#!/usr/bin/python3
"""Checks that every hero has a look and a portrait: each class in each career that it can hold."""

import json
import struct
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
USER = json.loads((ASSETS / "data" / "Json" / "User.json").read_text(encoding="utf-8"))
# Twelve cells of 128 pixels: walking, fighting, the roster portrait and dying.
SHEET_SIZE = (512, 384)


def png_size(path):
    header = path.read_bytes()[:24]
    return struct.unpack(">II", header[16:24])


class Looks(unittest.TestCase):
    def test_every_class_has_a_look_in_every_career_it_can_hold(self):
        careers = USER["work"]
        only_for_some = {career: int(hero_class) for record in careers.values()
                         for hero_class, ids in record.get("special_work", {}).items() for career in map(str, ids)}
        self.assertEqual(only_for_some, {"18": 1})
        for hero_class in USER["user"]:
            for career in careers:
                if only_for_some.get(career, int(hero_class)) != int(hero_class):
                    continue
                name = f"User/{hero_class}_{career}"
                with self.subTest(name):
                    template = json.loads((ASSETS / "templates" / "Anim" / f"{name}.json").read_text())
                    self.assertEqual(template["components"][0]["fields"]["sprite"], f"Img/{name}")
                    self.assertEqual(png_size(ASSETS / "img" / f"{name}.png"), SHEET_SIZE)


if __name__ == "__main__":
    unittest.main()
