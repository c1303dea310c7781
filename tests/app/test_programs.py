"""Runs the built programs as a player would. GAME_BIN names the folder they are in."""

import contextlib
import fcntl
import json
import os
import re
import shutil
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import fixed_clock
from fixed_clock import MOMENT, TWO_DIGIT_MOMENT

BIN = Path(os.environ["GAME_BIN"])
ROOT = Path(__file__).resolve().parents[2]
TOOLS = ROOT / "tools"
EQUIP = json.loads((ROOT / "assets" / "data" / "Json" / "Equip.json").read_text(encoding="utf-8"))
TITLE = "放置勇者"


def readme_examples():
    """The shell lines of the README's section on running without a window."""
    section = (ROOT / "README.md").read_text().split("## Running without a window")[1]
    return re.search(r"```sh\n(.*?)```", section, re.S).group(1)


class Programs(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.home / "idle-rpg"

    def play(self, *options, status=0, window=False):
        """The play command, without a window unless asked: the game together with its local server."""
        result = subprocess.run(
            [TOOLS / "play.sh", BIN, *([] if window else ["--headless"]), "--seed", "1", *options],
            env=self.environment(), capture_output=True, text=True, timeout=300,
        )
        self.assertEqual(result.returncode, status, result.stderr)
        if status == 0:
            self.assertNotIn("error", result.stderr)
        return result.stdout + result.stderr

    def environment(self, **changes):
        return fixed_clock.environment(XDG_DATA_HOME=str(self.home), **changes)

    def on_a_display(self):
        """The environment of a game with a display of its own. The system's graphics libraries
        leave memory behind at exit, which is none of the game's leaks."""
        return self.environment(DISPLAY=self.display(), ASAN_OPTIONS="detect_leaks=0")

    def display(self):
        """A display of its own for windows, for as long as the test runs."""
        if not shutil.which("Xvfb"):
            self.skipTest("needs Xvfb")
        ready, told = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(told), "-screen", "0", "800x1400x24", "-nolisten", "tcp"],
            pass_fds=[told], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        )
        os.close(told)
        with os.fdopen(ready) as answer:
            number = answer.readline().strip()
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        return ":" + number

    def window_titled(self, display, title):
        found = subprocess.run(["xwininfo", "-display", display, "-name", title], capture_output=True)
        return found.returncode == 0

    def make_read_only(self, path):
        """As on a read-only disk, for its owner and for root alike."""
        self.addCleanup(path.chmod, 0o700 if path.is_dir() else 0o600)
        path.chmod(0o500 if path.is_dir() else 0o400)
        if os.geteuid() == 0:
            if subprocess.run(["chattr", "+i", path], capture_output=True).returncode != 0:
                self.skipTest("cannot make files immutable here")
            self.addCleanup(subprocess.run, ["chattr", "-i", path])

    def wait_for(self, condition, seconds=20):
        deadline = time.monotonic() + seconds
        while not condition():
            self.assertLess(time.monotonic(), deadline, "waited too long")
            time.sleep(0.05)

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
        self.assertRegex(summary, r"540 frames, .* ending in scene Level")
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

    def test_a_field_event_costs_stamina_and_pays_what_it_says(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        # By the time the script looks, the column of events holds some gathering one, whatever the draws.
        self.play("--scene", "Level", "--seconds", "1810", "--script", TOOLS / "scripts/field-event.txt")
        hero = self.device_hero()
        self.assertEqual(hero["stamina"], 90)
        # The least that each gathering event of the first region pays.
        least = {"1": 20, "7": 16, "66": 30, "67": 30}
        self.assertTrue(any(hero["knapsack"].get(item, 0) >= amount for item, amount in least.items()), hero["knapsack"])

    def test_the_first_quest_is_completed_from_the_quest_list(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        with contextlib.closing(sqlite3.connect(self.data / "prefs.sqlite")) as database, database:
            database.execute("UPDATE prefs SET value = json_set(value, '$.str_att', 5) WHERE key = 'user'")
        hero = self.device_hero()
        self.play("--scene", "Level", "--seconds", "20", "--script", TOOLS / "scripts/quest-100.txt")
        after = self.device_hero()
        self.assertEqual((after["task"], after["old_task"]), ([101], [100]))
        # Beside the reward, the kills of the first seconds pay a little gold.
        self.assertGreaterEqual(after["money"], hero["money"] + 100)
        self.assertIn(4, [item["id"] for item in after["knapsack_equips"]])
        self.assertGreater(after["exp"], hero["exp"])

    def test_the_town_teaches_sells_combines_and_opens_a_blind_box(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        with contextlib.closing(sqlite3.connect(self.data / "prefs.sqlite")) as database, database:
            database.execute("UPDATE prefs SET value = json_set(value, '$.money', 10000) WHERE key = 'user'")
        hero = self.device_hero()
        # It ends soon after the town is left, before any kill has paid.
        summary = self.play("--scene", "Level", "--script", TOOLS / "scripts/town.txt")
        self.assertRegex(summary, r"1680 frames, .* ending in scene Level")
        after = self.device_hero()
        # The first herb of the alchemist's shop, bought once by holding its button a little longer than one repeat.
        herb = str(EQUIP["10001"]["1"]["1"][0])
        gained = {item: count - hero["knapsack"].get(item, 0) for item, count in after["knapsack"].items()}
        self.assertGreaterEqual(gained.get(herb, 0), 1)
        # The blind box's bundle or item.
        bundle = any(count > 0 for item, count in gained.items() if item != herb) or gained[herb] > 1
        self.assertTrue(bundle or len(after["knapsack_equips"]) > len(hero["knapsack_equips"]), after["knapsack"])
        # The hold bought one herb, not two.
        spent = 3000 + EQUIP["20000"][herb]["money"]
        self.assertGreaterEqual(after["money"], hero["money"] - spent)
        self.assertLess(after["money"], hero["money"] - spent + EQUIP["20000"][herb]["money"])

    def test_a_skill_button_casts_on_a_click(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        script = self.home / "script.txt"
        script.write_text("5 click Bottom/Btm/Skills/skill1001\n")
        picture = self.home / "skills.png"
        summary = self.play("--scene", "Level", "--seconds", "20", "--script", script, "--screenshot", picture)
        self.assertRegex(summary, r"1200 frames, .* ending in scene Level")
        self.assertEqual(picture.read_bytes()[:4], b"\x89PNG")

    def test_a_hero_learns_a_skill_switches_it_to_cast_itself_and_carries_public_skills(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        self.play("--scene", "Level", "--seconds", "30", "--script", TOOLS / "scripts/skills.txt")
        self.play("--scene", "Home", "--seconds", "10", "--script", TOOLS / "scripts/talents.txt")
        hero = self.device_hero()
        self.assertEqual(hero["skill"], {"1": 1})
        self.assertEqual(json.loads(self.query("prefs.sqlite", "SELECT value FROM prefs WHERE key = 'automatic'")[0]),
                         {"1": 1})
        self.assertEqual(set(hero["public_skill"]), {"1001", "1016"})

    def test_two_potions_crafted_from_the_bag_go_onto_the_red_slot_and_one_is_drunk(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        hero = self.device_hero()
        self.store("user", {**hero, "knapsack": {**hero["knapsack"], "7": 6}})
        picture = self.home / "shot.png"
        summary = self.play("--scene", "Level", "--seconds", "40", "--script", TOOLS / "scripts/craft-potion.txt",
                            "--screenshot", picture)
        self.assertRegex(summary, r"2400 frames, .* ending in scene Level")
        self.assertEqual(picture.read_bytes()[:4], b"\x89PNG")
        hero = self.device_hero()
        self.assertEqual((hero["knapsack"]["7"], hero["knapsack"]["1000"]), (0, 1))
        self.assertEqual(hero["leftdrug1"], "1000")

    def test_a_new_server_day_draws_offers_and_pays_the_church_and_a_dungeon_is_entered(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        self.play("--scene", "Level", "--seconds", "200", "--script", TOOLS / "scripts/hire-mercenary.txt")
        hero = self.device_hero()
        self.store("user", {**hero, "str_att": 150, "qh_day": "2000-01-01"})
        picture = self.home / "shot.png"
        self.play("--scene", "Level", "--seconds", "12", "--script", TOOLS / "scripts/enter-dungeon.txt",
                  "--screenshot", picture)
        self.assertEqual(picture.read_bytes()[:4], b"\x89PNG")
        after = self.device_hero()
        self.assertEqual(after["qh_day"], time.strftime("%Y-%m-%d", time.gmtime(MOMENT)))
        self.assertEqual(len(after["day_skill"]), 3)
        self.assertEqual(after["day_ref"], 0)
        self.assertEqual(after["knapsack"].get("6", 0), hero["knapsack"].get("6", 0) + 1)
        # The dungeon entry was counted on the server, whose reply started the run.
        self.assertEqual(self.query("server.sqlite", "SELECT uses FROM counters WHERE counter = 4"), [1])

    def store(self, key, document):
        with contextlib.closing(sqlite3.connect(self.data / "prefs.sqlite")) as database, database:
            database.execute("UPDATE prefs SET value = ? WHERE key = ?", (json.dumps(document, ensure_ascii=False), key))

    def test_a_learned_passive_a_stunt_and_a_talent_take_effect_at_the_run_start(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        hero, account = self.device_hero(), self.account()
        self.store("user", {**hero, "skill": {"2": 3}, "stunt": ["2"]})
        self.store("user_system", {**account, "public_talent": {**account["public_talent"], "7": 3}})
        picture = self.home / "shot.png"
        summary = self.play("--scene", "Level", "--seconds", "5", "--screenshot", picture)
        self.assertRegex(summary, r"300 frames, .* ending in scene Level")
        self.assertEqual(picture.read_bytes()[:4], b"\x89PNG")
        self.assertEqual(self.device_hero()["skill"], {"2": 3})

    def test_the_character_panel_wears_one_item_and_sells_another(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        gloves = [{"id": 1, "lv": lv, "qu": 1, "qhlv": 0, "fm": "", "bs": {}, "lock": 0} for lv in (1, 11)]
        self.store("user", {**self.device_hero(), "knapsack_equips": gloves, "equips": {}, "money": 0})
        script = self.home / "script.txt"
        script.write_text("\n".join([
            "1 click Bottom/Character",
            "2 click Panels/Equip/Knapsacks/1", "3 click Panels/Equip/EquipContent/Bottom/Hero",
            "4 click Panels/Equip/Knapsacks/1", "5 click Panels/Equip/EquipContent/Bottom/Pay",
            "6 click Panels/Equip/EquipContent/Sell/Img1",
        ]) + "\n")
        self.play("--scene", "Level", "--seconds", "8", "--script", script)
        hero = self.device_hero()
        self.assertEqual(hero["equips"], {"1": gloves[0]})
        self.assertEqual(hero["knapsack_equips"], [])
        # The panel holds the battle from the first second, so the price of 20 gold at level 11 is most of it.
        self.assertGreaterEqual(hero["money"], 22)

    def test_a_summoner_fights_beside_its_skeleton(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        self.store("user", {**self.device_hero(), "skill": {"10": 1}})
        with contextlib.closing(sqlite3.connect(self.data / "prefs.sqlite")) as database, database:
            database.execute("INSERT OR REPLACE INTO prefs VALUES ('automatic', 'string', ?)",
                             (json.dumps({"10": 1, "1016": 1, "1001": 1}),))
        picture = self.home / "summoner.png"
        summary = self.play("--scene", "Level", "--seconds", "40", "--screenshot", picture)
        self.assertRegex(summary, r"2400 frames, .* ending in scene Level")
        self.assertNotIn("no look", summary)
        self.assertEqual(picture.read_bytes()[:4], b"\x89PNG")

    def test_an_item_is_enhanced_another_forged_and_the_first_refused_for_want_of_ore_and_reset(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        item = {"id": 1, "lv": 1, "qu": 1, "qhlv": 5, "fm": "", "bs": {}, "lock": 0}
        materials = {"1": 47, "67": 20, "21": 1}
        self.store("user", {**self.device_hero(), "knapsack_equips": [item], "knapsack": materials, "money": 1000})
        self.play("--scene", "Level", "--seconds", "30", "--script", TOOLS / "scripts/enhance.txt")
        hero = self.device_hero()
        # Forging took the wood and the ruby too, and put gloves of level 1 (the first stage) last.
        forged = hero["knapsack_equips"][1]
        self.assertEqual(len(hero["knapsack_equips"]), 2)
        self.assertEqual({key: forged[key] for key in ("id", "lv", "qhlv")}, {"id": 210, "lv": 1, "qhlv": 0})
        self.assertIn(forged["qu"], range(2, 6))
        self.assertEqual((hero["knapsack"]["67"], hero["knapsack"]["21"]), (0, 0))
        # The success from 5 to 6 spent 5 ore, forging 40 of the 42 left, the refused attempt none of the 2
        # left, and the reset at 6 gave back 30 and kept the gold.
        self.assertEqual(hero["knapsack_equips"][0], {**item, "qhlv": 0})
        self.assertEqual(hero["knapsack"]["1"], 32)
        self.assertGreaterEqual(hero["money"], 1000)

    def test_half_an_hour_of_buffs_and_stuns_takes_a_new_hero_to_stage_15(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        self.play("--scene", "Level", "--seconds", "1800", "--script", TOOLS / "scripts/hire-mercenary.txt")
        self.assertGreaterEqual(self.device_hero()["barrier_num"], 15)

        # Back to an earlier stage from the picker; the script checks its title.
        picture = self.home / "stage.png"
        self.play("--scene", "Level", "--seconds", "8", "--script", TOOLS / "scripts/pick-stage.txt",
                  "--screenshot", picture)
        hero = self.device_hero()
        self.assertEqual((hero["barrier"], hero["barrier_num"]), ("1", "4"))
        self.assertGreaterEqual(hero["barrier_max_num"], 15)
        self.assertEqual(picture.read_bytes()[:4], b"\x89PNG")

    def test_a_mercenary_on_the_field_learns_a_skill_level_for_gold_from_its_panel(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        fresh = self.home / "fresh"
        shutil.copytree(self.data, fresh)
        hire = (TOOLS / "scripts/hire-mercenary.txt").read_text()
        # Opening the panel pauses the battle, so the gold after it is the gold before learning.
        opened, learned = {}, {}
        for clicks, hero in (([], opened), (["Panels/Mercenary/Btn/Skill", "Panels/Mercenary/Skills/Center/skill1016",
                                             "Panels/Mercenary/Skills/Btn"], learned)):
            shutil.rmtree(self.data)
            shutil.copytree(fresh, self.data)
            script = self.home / "script.txt"
            lines = [f"{1700 + n} click {path}" for n, path in enumerate(["Bottom/Btn/Mercenary", *clicks])]
            script.write_text(hire + "\n".join(lines) + "\n")
            # Only the run that learns need go on to the end.
            self.play("--scene", "Level", "--seconds", "1800" if clicks else "1702", "--script", script)
            hero.update(self.device_hero())
        self.assertEqual(opened["mer"]["1"]["skill"]["1016"], 1)
        self.assertEqual(learned["mer"]["1"]["skill"]["1016"], 2)
        self.assertGreaterEqual(opened["money"], 300)
        self.assertEqual(learned["money"], opened["money"] - 300)

    def test_half_an_hour_of_a_ranged_hero_shoots_its_way_past_stage_5(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        hero = self.device_hero()
        hero["work_all"] = "1,4"
        with contextlib.closing(sqlite3.connect(self.data / "prefs.sqlite")) as database, database:
            database.execute("UPDATE prefs SET value = ? WHERE key = 'user'", (json.dumps(hero, ensure_ascii=False),))
        self.play("--scene", "Level", "--seconds", "1800", "--script", TOOLS / "scripts/hire-mercenary.txt")
        self.assertGreater(self.device_hero()["barrier_num"], 5)

    # Wiping every save leaves a monkey without a hero, which it seldom manages to create again by
    # chance; what the wipe does is tested beside its button.
    MONKEY_SKIPS = ["PublicSkills/DeleteAll"]

    def monkey(self, scene, seeds, skips):
        """A new hero, then some minutes of random clicks and typing in the scene for each seed."""
        for seed in seeds:
            with self.subTest(seed=seed):
                shutil.rmtree(self.data, ignore_errors=True)
                self.play("--script", TOOLS / "scripts/new-hero.txt")
                hero = self.device_hero()
                skipping = [option for path in skips for option in ("--monkey-skip", path)]
                summary = self.play("--scene", scene, "--seconds", "240", "--monkey", str(seed), *skipping)
                self.assertIn("14400 frames, ", summary)
                self.assertIn("monkey clicks", summary)
                # Both saves still read; the hero is still there, on the device and on the server.
                self.assertEqual(self.device_hero()["id"], hero["id"])
                self.assertIsInstance(self.account(), dict)
                self.assertIn(hero["id"], [uploaded["id"] for uploaded in self.server_heroes()])

    def test_a_monkey_plays_in_the_battle_without_breaking_the_game(self):
        # Kept in the battle and its panels, where most of the game is.
        self.monkey("Level", [1, 2, 3], self.MONKEY_SKIPS + ["Bottom/Btn/GoHome"])

    def test_a_monkey_plays_in_the_menus_and_back_into_the_battle_without_breaking_the_game(self):
        self.monkey("Home", [4, 5, 6], self.MONKEY_SKIPS)

    def test_five_hours_of_kills_fill_the_bag(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        summary = self.play("--scene", "Level", "--seconds", "18000", "--script", TOOLS / "scripts/hire-mercenary.txt")
        self.assertNotIn("no look", summary)
        hero = self.device_hero()

        first_region = {str(gem) for gems in EQUIP["10003"]["1"].values() for gem in gems}
        other_regions = {str(gem) for grade in "2345" for gems in EQUIP["10003"][grade].values() for gem in gems}
        self.assertTrue(first_region & set(hero["knapsack"]))
        self.assertFalse((other_regions - first_region) & set(hero["knapsack"]))
        self.assertTrue({"66", "67"} <= set(hero["knapsack"]))

        self.assertTrue(hero["knapsack_equips"])
        for item in hero["knapsack_equips"]:
            self.assertEqual(list(item), ["id", "lv", "qu", "qhlv", "fm", "bs", "lock"])
            row = EQUIP["1"][str(item["id"])] if int(item["id"]) <= 10000 else \
                EQUIP["2"][str(EQUIP["10000"][str(item["id"])])]["equip"][str(item["id"])]
            self.assertTrue(row["quality"] <= item["qu"] <= row["max_quality"], item)

    def test_the_character_panel_strengthens_and_sells_the_ordinary_items_in_one_click(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        self.play("--scene", "Level", "--seconds", "300", "--script", TOOLS / "scripts/hire-mercenary.txt")
        # Drops are rare this early: ordinary gloves, one of them locked, a better helmet and a VIP gift.
        extra = [{"id": 1, "lv": lv, "qu": qu, "qhlv": 0, "fm": "", "bs": {}, "lock": lock}
                 for lv, qu, lock in ((11, 1, 0), (3, 1, 1), (4, 2, 0), (10000, 1, 0))]
        hero = self.device_hero()
        hero = {**hero, "vip_gk_level": 21, "knapsack_equips": hero["knapsack_equips"] + extra}
        self.store("user", hero)

        def price(item):
            row = EQUIP["1"][str(item["id"])] if int(item["id"]) <= 10000 else \
                EQUIP["2"][str(EQUIP["10000"][str(item["id"])])]["equip"][str(item["id"])]
            level = hero.get("vip_gk_level", 0) if item["lv"] == 10000 else item["lv"]
            return row["money"] + row["money"] * (level - 1) // 100

        sold = [item for item in hero["knapsack_equips"] if item["qu"] <= 1 and item["lock"] != 1]
        self.assertTrue(sold, "the run before should have dropped ordinary items")
        self.assertGreaterEqual(hero["exp"], 120, "the run before should have earned three points' worth")
        self.assertEqual(hero.get("str_att", 0), 0)
        self.play("--scene", "Level", "--seconds", "30", "--script", TOOLS / "scripts/character.txt")
        after = self.device_hero()
        self.assertEqual(after["knapsack_equips"], [item for item in hero["knapsack_equips"] if item not in sold])
        self.assertEqual(after["money"], hero["money"] + sum(map(price, sold)))
        # Three attack points at 40 each.
        self.assertEqual(after["str_att"], 3)
        self.assertEqual(after["exp"], hero["exp"] - 120)

    def test_one_play_through_touches_every_panel_and_keeps_what_it_won_here_and_on_the_server(self):
        self.data.mkdir()
        for grant in ("2_3", "5_213"):
            subprocess.run([BIN / "game-server", "add-code", f"PLAY{grant}", grant, "--db", self.data / "server.sqlite"],
                           check=True, capture_output=True)
        self.play("--script", TOOLS / "scripts/play-through.txt")
        # The sign-in's date is the device's local one, in whatever zone this runs.
        today = time.localtime(MOMENT)
        self.assertEqual(self.query("prefs.sqlite", "SELECT value FROM prefs WHERE key = 'to_day'"),
                         [f"{today.tm_year}-{today.tm_mon}-{today.tm_mday}"])
        (uploaded_account,) = [json.loads(save) for save in self.query("server.sqlite", "SELECT save FROM accounts")]
        (uploaded_hero,) = self.server_heroes()
        for account, hero in ((self.account(), self.device_hero()), (uploaded_account, uploaded_hero)):
            self.assertEqual((account["vip"], account["equip"]), ("3", {}))
            self.assertIn({"id": 213, "lv": 35, "qu": 6}, [{key: item[key] for key in ("id", "lv", "qu")}
                                                           for item in hero["knapsack_equips"] + list(hero["equips"].values())])
            self.assertGreater(hero["str_att"], 0)

    def test_mistakes_are_explained(self):
        script = self.home / "script.txt"
        script.write_text("1 click Nowhere\n")
        self.assertIn("has no Nowhere", self.play("--script", script, status=1))
        self.assertIn("cannot open the scene", self.play("--scene", "Nowhere", status=1))
        self.assertIn("needs a number", self.play("--seconds", "soon", status=2))
        self.assertIn("https", self.play("--server", "http://example.invalid", status=2))

    def test_a_damaged_save_is_reported_in_a_box_and_left_alone(self):
        self.data.mkdir()
        junk = b"not a database" * 100
        save = self.data / "prefs.sqlite"
        save.write_bytes(junk)
        self.assertIn(f"无法读取存档 {save}", self.play(status=1))

        display = self.display()
        # A file, not a pipe: the box may live on in a process of its own that holds it open.
        terminal = self.home / "terminal.txt"
        with open(terminal, "w") as stderr:
            game = subprocess.Popen([BIN / "game", "--data-dir", self.data],
                                    env=self.environment(DISPLAY=display), stderr=stderr)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        self.wait_for(lambda: self.window_titled(display, TITLE))
        self.assertIsNone(game.poll(), "the box waits for the player")
        self.assertIn("请恢复它，或把它移走", terminal.read_text())
        self.assertEqual(save.read_bytes(), junk)

    def game(self, *options, status):
        """The game alone, for starts that end before it would ask the server anything."""
        result = subprocess.run([BIN / "game", "--data-dir", self.data, *options], env=self.environment(),
                                capture_output=True, text=True, timeout=300)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def lock_is_held(self):
        with open(self.data / "game.lock") as lock:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return False
            except BlockingIOError:
                return True

    def test_a_second_copy_on_the_folder_stops_and_leaves_the_first_one_its_save(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        created = self.device_hero()
        first = subprocess.Popen(
            [TOOLS / "play.sh", BIN, "--scene", "Level", "--seconds", "15"],
            env=self.on_a_display(), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
        )
        self.addCleanup(first.wait)
        self.addCleanup(first.kill)
        self.wait_for(self.lock_is_held)

        second = self.game("--headless", "--scene", "Level", "--seconds", "600", status=1)
        self.assertIn(f"游戏已经在运行，正使用存档文件夹 {self.data}", second)
        said = first.communicate(timeout=60)[1]
        self.assertEqual((first.returncode, said.lower().count("error")), (0, 0), said)
        hero = self.device_hero()
        self.assertGreater(hero["money"], created["money"], "the first copy's gold is saved")
        self.assertLess(hero["barrier_num"], 5, "the second copy played nothing")

        # The system lets go of the lock of a game that is killed.
        killed = subprocess.Popen([BIN / "game", "--headless", "--data-dir", self.data, "--scene", "Level",
                                   "--seconds", "1e9"], env=self.environment(), stderr=subprocess.DEVNULL)
        self.addCleanup(killed.wait)
        self.wait_for(self.lock_is_held)
        killed.kill()
        killed.wait()
        self.play("--scene", "Level", "--seconds", "1")

    def test_a_folder_that_cannot_be_written_is_named_and_its_save_kept(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        save = (self.data / "prefs.sqlite").read_bytes()
        self.make_read_only(self.data)
        said = self.game("--headless", "--scene", "Level", status=1)
        self.assertIn(f"无法在 {self.data} 保存进度", said)
        self.assertNotIn("移走", said)
        self.assertEqual((self.data / "prefs.sqlite").read_bytes(), save)

    def test_a_save_file_that_cannot_be_written_plays_on_and_stays_as_it_was(self):
        self.play("--script", TOOLS / "scripts/new-hero.txt")
        save = (self.data / "prefs.sqlite").read_bytes()
        self.make_read_only(self.data / "prefs.sqlite")
        said = self.game("--headless", "--scene", "Level", "--seconds", "60", status=0)
        self.assertIn("cannot save preference user: attempt to write a readonly database", said)
        self.assertRegex(said, "ending in scene Level")
        self.assertEqual((self.data / "prefs.sqlite").read_bytes(), save)

    def test_the_readme_examples_work_on_a_fresh_folder_and_write_where_it_says(self):
        # On a day whose first settlement opens the gains panel, and on one where it does not.
        for moment in (MOMENT, TWO_DIGIT_MOMENT):
            with self.subTest(moment=moment):
                self.readme_examples_play(moment)

    def readme_examples_play(self, moment):
        home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        before = set(ROOT.iterdir())
        # As the README says, but without building first.
        make = r'make() { [[ $1 == play ]] && "$TOOLS/play.sh" "$GAME_BIN" ${2#ARGS=}; }' + "\n"
        result = subprocess.run(
            ["bash", "-euc", make + readme_examples()], cwd=ROOT, capture_output=True, text=True, timeout=300,
            env=fixed_clock.environment(moment, TMPDIR=str(home), TOOLS=str(TOOLS)),
        )
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn("error", result.stderr)
        self.assertEqual(set(ROOT.iterdir()), before)
        (fresh,) = home.iterdir()
        self.assertEqual((fresh / "shot.png").read_bytes()[:4], b"\x89PNG")
        self.data = fresh / "idle-rpg"
        hero = self.device_hero()
        self.assertIn("mer", hero)
        self.assertGreater(hero["barrier_num"], 5)

if __name__ == "__main__":
    unittest.main()
