"""Kills the headless game with SIGKILL at random moments and starts it again on the same data folder.

After every kill the preferences pass SQLite's integrity check, the hero save parses and holds at
least the progress that had been committed just before the kill, and the next start plays on.
GAME_BIN names the folder of the programs; CRASH_KILLS (default 30) and CRASH_SEED vary the run.
"""

import contextlib
import json
import os
import random
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import fixed_clock

BIN = Path(os.environ["GAME_BIN"])
SCRIPTS = Path(__file__).resolve().parents[2] / "tools" / "scripts"
KILLS = int(os.environ.get("CRASH_KILLS", "30"))
SEED = int(os.environ.get("CRASH_SEED", "1"))
# Past the autosave at 600 s of battle.
RUN_SECONDS = 640
AUTOSAVE_SHARE = 600 / RUN_SECONDS
# What the rules only ever add to.
PROGRESS = ("exp", "money", "barrier_max_num")


class Crashes(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.home / "idle-rpg"
        self.data.mkdir()
        server = subprocess.Popen(
            [BIN / "game-server", "--listen", "127.0.0.1:0", "--db", self.home / "server.sqlite"],
            stdout=subprocess.PIPE, text=True, env=fixed_clock.environment(),
        )
        self.addCleanup(server.stdout.close)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.server = server.stdout.readline().strip().removeprefix("listening on ")

    def start(self, *options):
        game = subprocess.Popen(
            [BIN / "game", "--headless", "--data-dir", self.data, "--server", self.server, *options],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=fixed_clock.environment(),
        )
        self.addCleanup(game.stderr.close)
        return game

    def play(self, *options):
        game = self.start(*options)
        _, errors = game.communicate(timeout=300)
        self.assertEqual(game.returncode, 0, errors)
        return game

    def saves(self):
        """The committed preferences, read as the game would after a crash."""
        with contextlib.closing(sqlite3.connect(self.data / "prefs.sqlite", timeout=10)) as database:
            self.assertEqual(database.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
            return dict(database.execute("SELECT key, value FROM prefs"))

    def progress(self):
        saves = self.saves()
        hero = json.loads(saves["user"])
        self.assertIsInstance(hero, dict)
        if "user_system" in saves:
            self.assertIsInstance(json.loads(saves["user_system"]), dict)
        return tuple(int(hero.get(key) or 0) for key in PROGRESS)

    def assertNotBehind(self, now, before, what):
        for key, new, old in zip(PROGRESS, now, before):
            self.assertGreaterEqual(new, old, f"{key} went back {what}")

    def test_a_killed_game_loses_no_committed_progress_and_plays_on(self):
        self.play("--script", SCRIPTS / "new-hero.txt")
        self.play("--scene", "Level", "--seconds", "200", "--script", SCRIPTS / "hire-mercenary.txt")
        began = time.monotonic()
        self.play("--scene", "Level", "--seconds", str(RUN_SECONDS))
        span = time.monotonic() - began

        chance = random.Random(SEED)
        last = self.progress()
        for kill in range(KILLS):
            # A third each: at random, around the autosave, and while the run is being built.
            share = [chance.uniform(0, 1), chance.gauss(AUTOSAVE_SHARE, 0.03), chance.uniform(0, 0.2)][kill % 3]
            game = self.start("--scene", "Level", "--seconds", str(RUN_SECONDS), "--seed", str(kill))
            time.sleep(max(share, 0) * span)
            committed = self.progress()
            game.send_signal(signal.SIGKILL)
            game.wait()
            now = self.progress()
            self.assertNotBehind(now, committed, f"after kill {kill} at {share:.2f} of a run")
            self.assertNotBehind(now, last, f"across kill {kill}")
            last = now

        self.play("--scene", "Level", "--seconds", str(RUN_SECONDS))
        self.assertGreater(self.progress()[0], last[0], "the game plays on after its kills")


if __name__ == "__main__":
    unittest.main()
