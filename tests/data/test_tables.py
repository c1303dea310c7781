#!/usr/bin/python3
"""Checks the committed data tables: every record has the keys its readers need and every id resolves."""

import json
import unittest
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "data" / "Json"
LEVEL, ENEMY, USER, EQUIP, TALENT, SPECIALITY, TASK, MERCENARY = (
    json.loads((FOLDER / f"{name}.json").read_text(encoding="utf-8"))
    for name in ("Level", "Enemy", "User", "Equip", "Talent", "Speciality", "Task", "Mercenary"))

MONSTERS, SKILLS, CAREERS = ENEMY["enemy"], USER["skill"], USER["work"]
ITEMS, QUESTS, NPCS = EQUIP["20000"], TASK["2"], TASK["4"]
GEAR = EQUIP["1"] | {item: row for gear_set in EQUIP["2"].values() for item, row in gear_set["equip"].items()}
FAMILIES = {str(career["work_equip"]) for career in CAREERS.values() if "work_equip" in career}
DUNGEON_BOSSES = [boss for dungeon in LEVEL["2"].values() for boss in dungeon["boss"]]
REALMS = [*LEVEL["3"].values(), *LEVEL["5"].values()]
PROFESSIONS = ("1", "2", "3", "5")


def span(first, last):
    return list(range(first, last + 1))


def column(records, *keys):
    """The values that the records hold under any of the keys."""
    records = records.values() if isinstance(records, dict) else records
    return [record[key] for record in records for key in keys if key in record]


def joined(lists):
    return [entry for entries in lists for entry in entries]


def leaves(value):
    if isinstance(value, dict):
        value = list(value.values())
    return joined(map(leaves, value)) if isinstance(value, list) else [value]


def recipes(profession):
    return {recipe: row for rows in column(SPECIALITY[profession]["lv"], "data", "special_data")
            for recipe, row in rows.items()}


def quests_with(key, value):
    return [quest for quest in QUESTS.values() if quest.get(key) == value]


RECIPES = joined(recipes(profession).values() for profession in PROFESSIONS)
TEACHER_TASKS = joined(tasks.values() for tasks in column(EQUIP["10002"], "2"))
DIALOGUE_LINES = joined(column(TASK["1"]["task"], "text"))
BRANCHES = joined(branches.values() for branches in column(QUESTS, "reward_branch"))
TRIALS = joined(offers.values() for offers in column(NPCS, "zy"))
INSCRIPTIONS = joined(family.values() for family in SPECIALITY["4"]["data"].values())
GOODS_ON_SALE = leaves(EQUIP["10001"]) + TASK["1"]["shop"]["1"]


class Tables(unittest.TestCase):
    def assert_resolve(self, table, cases):
        for label, ids in cases.items():
            with self.subTest(label):
                self.assertTrue(ids)
                self.assertEqual([entry for entry in ids if str(entry) not in table], [])

    def test_records_have_their_keys(self):
        shown = "name describe "
        cases = [
            (LEVEL["1"], "name min_level max_level enemy enemy_level_num enemy_boss enemy_over_boss equip"),
            (LEVEL["2"], "name map boss"),
            (DUNGEON_BOSSES, "id lv pre equip"),
            (LEVEL["3"], "name map lv equip id"),
            (LEVEL["4"], shown + "reward num"),
            (LEVEL["5"], "name map lv equip enemy enemy_boss enemy_level_num"),
            (LEVEL["6"], shown + "num"),
            (MONSTERS, "name exp ico att def life"),
            (ENEMY["enemy_skill"], shown + "id type cooling_time buff_time att anim fire_type"),
            (SKILLS, shown + "id ico type num num_lv max_lv neng cooling_time target anim top buff_time att_time"),
            ([SKILLS[str(skill)] for skill in USER["public_skill"]], "masonry"),
            (CAREERS, shown + "skills next_level next_work special_work"),
            (joined(column(CAREERS, "skills")), "id lv"),
            (joined(column(USER["user"], "speciality")), "type val"),
            (GEAR, "name ico type quality max_quality money attribute"),
            (joined(column(GEAR, "attribute", "special")), "type num lv_num"),
            (EQUIP["2"], "name equip lv"),
            (joined(column(EQUIP["2"], "lv")), "num describe id"),
            (EQUIP["3000"], shown + "ico num num_lv max_lv"),
            (ITEMS, shown + "ico"),
            ([ITEMS[str(item)] for item in GOODS_ON_SALE], "money pay_type"),
            (joined(levels.values() for levels in column(EQUIP["10002"], "1")), "name money num"),
            (TEACHER_TASKS, "describe material"),
            (TALENT["stunt"], shown),
            (TALENT["talent"], shown + "num max_lv lv_num masonry"),
            (RECIPES, shown + "material"),
            (SPECIALITY["1"]["lv"], "name data special_data"),
            (recipes("1"), "type ico num"),
            (recipes("2") | recipes("3"), "type num"),
            (recipes("5"), "equip_id"),
            (INSCRIPTIONS, "inc_type num lv"),
            (TASK["1"]["task"], "lv_num text"),
            (DIALOGUE_LINES, "text num type"),
            (TASK["1"]["shop"]["2"], shown + "id ico money pay_type"),
            (QUESTS, shown + "type num reward"),
            ([quest for quest in QUESTS.values() if "boss_id" in quest], "boss_map boss_lv"),
            ([quest for quest in QUESTS.values() if "task_enemy_type" in quest], "task_enemy_per"),
            (quests_with("reward_type", 1), "reward_id lv qu"),
            (quests_with("reward_type", 2), "reward_id reward_num"),
            (quests_with("reward_type", 3), "reward_id task_img task_text"),
            (quests_with("role", "100"), "drug_type drug_num task_img task_text"),
            (TASK["3"], "id lv"),
            (NPCS, "pt1 pt2 pt3 pt4 zy sq sqid work_equip"),
            (MERCENARY["user"], "name att def life skill up_skill type att_type"),
            (MERCENARY["skill"], shown + "num num_lv max_lv ico money type max_time target life anim buff_time"),
        ]
        for records, keys in cases:
            with self.subTest(keys):
                self.assertTrue(records)
                for record in records.values() if isinstance(records, dict) else records:
                    self.assertLessEqual(set(keys.split()), set(record), record)

    def test_monsters_and_their_skills_resolve(self):
        self.assert_resolve(MONSTERS, {
            "stages": column(LEVEL["1"], "enemy", "enemy_boss", "enemy_over_boss"),
            "dungeons and realms": column(DUNGEON_BOSSES + REALMS, "id", "enemy", "enemy_boss"),
            "quests": column(QUESTS, "boss_id"),
        })
        self.assert_resolve(ENEMY["enemy_skill"], {"monster skills": joined(column(MONSTERS, "skill"))})
        self.assertGreaterEqual(min(column(MONSTERS, "exp")), 1)

    def test_skills_resolve(self):
        self.assert_resolve(SKILLS, {
            "careers": column(joined(column(CAREERS, "skills")), "id") + column(CAREERS, "skill_id", "del_skill_id"),
            "public": USER["public_skill"] + [1001, 1016],
            "daily pools": leaves(TASK["5"]),
        })
        self.assert_resolve(MERCENARY["skill"], {"mercenaries": joined(column(MERCENARY["user"], "skill", "up_skill"))})
        for table in (SKILLS, ENEMY["enemy_skill"], MERCENARY["skill"]):
            self.assertEqual([str(skill) for skill in column(table, "id")], list(table))

    def test_skills_open_to_everyone_need_no_range_sensor_or_combo_points(self):
        for skill in USER["public_skill"] + leaves(TASK["5"]):
            row = SKILLS[str(skill)]
            self.assertTrue(row["type"] == 1 and row["target"] != 3 and "assassin" not in row, row)

    def test_public_skills_are_active_and_have_a_price(self):
        # A passive one would have no battle button to hide when the hero drops it.
        for skill in USER["public_skill"]:
            row = SKILLS[str(skill)]
            self.assertTrue(row["type"] == 1 and row["masonry"] > 0, row)

    def test_a_skill_that_levels_shows_its_value(self):
        for skill in [*SKILLS.values(), *MERCENARY["skill"].values()]:
            self.assertTrue(skill["max_lv"] == 1 or "A" in skill["describe"], skill)

    def test_equipment_resolves(self):
        self.assert_resolve(GEAR, {
            "drops": leaves(column([*LEVEL["1"].values(), *DUNGEON_BOSSES, *REALMS], "equip")),
            "blind boxes": joined(column(EQUIP["4000"], "2")),
            "quests": column(quests_with("reward_type", 1), "reward_id") + joined(column(QUESTS, "equips")),
            "quest branches": column(BRANCHES, "reward_equip_id"),
        })
        self.assert_resolve(EQUIP["1"], {"forging": column(RECIPES, "equip_id"), "VIP gifts": [1000, 1001]})
        self.assertEqual(EQUIP["10000"], {item: int(set_id) for set_id, row in EQUIP["2"].items() for item in row["equip"]})
        self.assertEqual({(row["type"], quality) for row in GEAR.values()
                          for quality in span(row["quality"], row["max_quality"])},
                         {(slot, quality) for slot in span(1, 9) for quality in span(1, 6)})

    def test_no_drop_list_is_empty(self):
        for drops in column(LEVEL["1"], "equip"):
            self.assertTrue(drops["1"] and isinstance(drops["2"], list) and all(drops.values()), drops)
        for drops in column(DUNGEON_BOSSES + REALMS, "equip"):
            self.assertTrue(drops["1"] and drops["2"]["0"] and all(drops.values()), drops)
            self.assertLessEqual(set(drops["2"]), FAMILIES | {"0"})
        for tier, kinds in EQUIP["4000"].items():
            self.assertTrue(kinds["1"] and kinds["2"], f"blind box {tier}")

    def test_items_resolve(self):
        goals = joined(goal for goal in column(QUESTS, "num") if isinstance(goal, dict))
        self.assert_resolve(ITEMS, {
            "granted by the game": span(1, 25) + span(28, 32) + span(35, 39) + span(44, 54) + [59, 60, 61, 66, 67],
            "materials": column(joined(column(RECIPES + TEACHER_TASKS, "material")), "id"),
            "potions": list(recipes("1")) + column(TASK["1"]["shop"]["2"], "id"),
            "shops": GOODS_ON_SALE,
            "gem pools": leaves(EQUIP["10003"]),
            "blind boxes": column(joined(column(EQUIP["4000"], "1")), "id"),
            "quest goals": [item for item in goals if item not in ("money", "masonry")],
            "quest rewards": column(quests_with("reward_type", 2), "reward_id"),
            "career items": column(TASK["3"], "id") + column(NPCS, "sqid"),
        })

    def test_ids_that_the_game_fixes_exist(self):
        cases = [
            (LEVEL["1"], span(1, 6)), (LEVEL["2"], span(1, 6)), (LEVEL["3"], span(1001, 1007)),
            (LEVEL["4"], span(1, 19)), (LEVEL["5"], [10001]), (LEVEL["6"], span(1, 11)),
            (CAREERS, span(1, 51)), (USER["user"], span(1, 4)), (EQUIP["3000"], span(1, 13) + span(100, 103)),
            (EQUIP["10001"], PROFESSIONS), (EQUIP["10002"], PROFESSIONS), (EQUIP["10003"], span(1, 5)),
            (EQUIP["4000"], span(1, 3)), (TALENT["stunt"], span(1, 12)), (TALENT["talent"], leaves(TALENT["talent_num"])),
            (recipes("1"), span(1000, 1038)), (recipes("2"), span(2000, 2038)), (recipes("3"), span(3000, 3035)),
            (SPECIALITY["4"]["data"], FAMILIES), (TASK["1"]["task"], [1, 2, 100, 101]),
            (QUESTS, [100, 2001, 2002, 2003]), (NPCS, span(1, 7)), (TASK["5"], span(1, 3)),
            (MERCENARY["user"], span(1, 3)),
        ]
        for table, ids in cases:
            self.assert_resolve(table, {str(ids): ids})

    def test_every_recipe_is_found_through_the_level_index(self):
        for profession in PROFESSIONS:
            for recipe in recipes(profession):
                section = "special_data" if profession == "1" and int(recipe) > 1035 else "data"
                self.assertIn(recipe, SPECIALITY[profession]["lv"][SPECIALITY["1000"][recipe]][section])

    def test_every_career_is_reachable_and_teaches_only_new_skills(self):
        trials = {career: QUESTS[str(offer["id"])]["reward_id"]
                  for offers in column(NPCS, "zy") for career, offer in offers.items()}
        reached = set()

        def walk(career, known):
            row = CAREERS[career]
            reached.add(career)
            taught = set(column(row["skills"], "id") + column([row], "skill_id"))
            self.assertTrue(row["skills"] and not taught & known, row)
            self.assertLessEqual(set(column([row], "del_skill_id")), known)
            offered = row["next_work"] + leaves(row["special_work"])
            self.assertEqual(bool(offered), row["next_level"] > 0, row)
            for following in offered + column([trials], career):
                walk(str(following), known | taught)

        walk("1", set())
        self.assertEqual(reached, set(CAREERS))
        self.assert_resolve(CAREERS, {"career items": list(TASK["3"]), "inscriptions": column(INSCRIPTIONS, "id"),
                                      "quest branches": joined(column(QUESTS, "reward_branch"))})

    def test_quests_resolve(self):
        self.assert_resolve(QUESTS, {
            "follow-ups": column(QUESTS, "next_id"),
            "merchant": column(DIALOGUE_LINES, "task_id"),
            "mentors": column(TRIALS + column(NPCS, "sq"), "id"),
            "ladder": [NPCS["5"]["task"][rung]["task_id"] for rung in range(6)],
            "monsters": column(MONSTERS, "task"),
        })
        for monster in MONSTERS.values():
            if "task" in monster:
                self.assertIn(str(monster["task_id"]), QUESTS[str(monster["task"])]["num"])

    def test_merchant_dialogues_end_soundly(self):
        for chapter, row in TASK["1"]["task"].items():
            lines = row["text"]
            self.assertLess(max(column(lines, "num")), len(lines))
            last = next(line for line in lines if line["type"] != 1)
            if last["type"] == 3:
                offer = lines[last["num"]]
                self.assertEqual(offer["task_num"], QUESTS[str(offer["task_id"])]["num"])
            else:
                # Opening the shop stores chapter 1 as the story's position: right for the introduction only.
                self.assertEqual(last["type"], 2 if chapter == "1" else 4)

    def test_pictures_exist(self):
        cases = {
            "monsters": (column(MONSTERS, "ico"), span(1, 60)),
            "maps": (column([*LEVEL["2"].values(), *REALMS, *QUESTS.values()], "map", "boss_map"), span(1, 9)),
            "equipment": (column(GEAR, "ico"), [f"Equip/{slot}_{tier}" for slot in span(1, 9) for tier in span(1, 6)]),
            "items": (column(ITEMS, "ico"), span(0, 127)),
            "potions": (column(recipes("1"), "ico"), span(0, 63)),
            "skills": (column(SKILLS, "ico") + column(MERCENARY["skill"], "ico"), span(0, 319)),
            "portraits": (column(QUESTS, "task_img"), span(1, 7)),
        }
        for label, (used, available) in cases.items():
            self.assert_resolve(set(map(str, available)), {label: used})


if __name__ == "__main__":
    unittest.main()
