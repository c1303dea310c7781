"""Runs the built programs as a player would. GAME_BIN names the folder they are in."""

import contextlib
import json
import os
import sqlite3
import subprocess
import tempfile
import unittest
from pathlib import Path

BIN = Path(os.environ["GAME_BIN"])
TOOLS = Path(__file__).resolve().parents[2] / "tools"


class Programs(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.home / "idle-rpg"

    def play(self, *options, status=0):
        """The play command without a window: the game together with its local server."""
        result = subprocess.run(
            [TOOLS / "play.sh", BIN, "--headless", "--seed", "1", *options],
            env={**os.environ, "XDG_DATA_HOME": str(self.home)}, capture_output=True, text=True, timeout=300,
        )
        self.assertEqual(result.returncode, status, result.stderr)
        if status == 0:
            self.assertNotIn("error", result.stderr)
        return result.stdout + result.stderr

    def query(self, file, sql):
        with contextlib.closing(sqlite3.connect(self.data / file)) as database:
            return [row[0] for row in database.execute(sql)]

    def device_hero(self):
        return json.loads(self.query("prefs.sqlite", "SELECT value FROM prefs WHERE key = 'user'")[0])

    def diamonds(self):
        """As the game reads them: none stored means none."""
        return sum(self.query("prefs.sqlite", "SELECT value FROM prefs WHERE key = 'masonry'"))

    def account(self):
        return json.loads(self.query("prefs.sqlite", "SELECT value FROM prefs WHERE key = 'user_system'")[0])

    def server_heroes(self):
        return [json.loads(save) for save in self.query("server.sqlite", "SELECT save FROM heroes")]

    def test_a_new_player_creates_a_hero_that_fights_on_and_is_autosaved(self):
        picture = self.home / "end.png"
        summary = self.play("--script", TOOLS / "scripts/new-hero.txt", "--screenshot", picture)
        self.assertRegex(summary, r"480 frames, .* ending in scene Level")
        self.assertEqual(picture.read_bytes()[:4], b"\x89PNG")
        self.assertEqual([hero["money"] for hero in self.server_heroes()], [0])

        self.play("--scene", "Level", "--seconds", "700", "--script", TOOLS / "scripts/hire-mercenary.txt")
        (uploaded,) = self.server_heroes()
        hero = self.device_hero()
        self.assertGreater(hero["barrier_num"], 5)
        self.assertTrue(0 < uploaded["exp"] < hero["exp"])
        self.assertTrue(0 < uploaded["money"] < hero["money"])

    def test_a_free_player_watches_ads_within_the_daily_limits(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        self.play("--scene", "Level", "--seconds", "200", "--script", TOOLS / "scripts/hire-mercenary.txt")
        hero, diamonds = self.device_hero(), self.diamonds()
        self.play("--scene", "Level", "--seconds", "45", "--script", TOOLS / "scripts/watch-ads.txt")
        after = self.device_hero()
        self.assertEqual(self.diamonds(), diamonds + 5 * 50 - 50)
        self.assertEqual(after["knapsack"].get("6", 0), hero["knapsack"].get("6", 0) + 1)
        self.assertEqual(after["money"], hero["money"] + 5000)
        self.assertEqual(self.account()["achieve"]["ad"], 6)

    def test_a_skill_button_casts_on_a_click(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        script = self.home / "script.txt"
        script.write_text("5 click Bottom/Btm/Skills/skill1001\n")
        picture = self.home / "skills.png"
        summary = self.play("--scene", "Level", "--seconds", "20", "--script", script, "--screenshot", picture)
        self.assertRegex(summary, r"1200 frames, .* ending in scene Level")
        self.assertEqual(picture.read_bytes()[:4], b"\x89PNG")

    def test_half_an_hour_of_buffs_and_stuns_takes_a_new_hero_to_stage_15(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        self.play("--scene", "Level", "--seconds", "1800", "--script", TOOLS / "scripts/hire-mercenary.txt")
        self.assertGreaterEqual(self.device_hero()["barrier_num"], 15)

    def test_mistakes_are_explained(self):
        script = self.home / "script.txt"
        script.write_text("1 click Nowhere\n")
        self.assertIn("has no Nowhere", self.play("--script", script, status=1))
        self.assertIn("cannot open the scene", self.play("--scene", "Nowhere", status=1))
        self.assertIn("needs a number", self.play("--seconds", "soon", status=2))
        self.assertIn("https", self.play("--server", "http://example.invalid", status=2))

    def test_a_corrupt_save_file_is_reported_and_left_alone(self):
        self.data.mkdir()
        junk = b"not a database" * 100
        (self.data / "prefs.sqlite").write_bytes(junk)
        self.assertIn("left untouched", self.play(status=1))
        self.assertEqual((self.data / "prefs.sqlite").read_bytes(), junk)


if __name__ == "__main__":
    unittest.main()
