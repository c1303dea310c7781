"""Regions, dungeons, secret realms and their drop tables."""

from .common import CRYPT, VOID, record, span
from .equipment import FAMILY_SETS, common_ids, fine_ids, set_ids

# Offline experience counts thirty stages to a region.
STAGES_PER_REGION = 30

# name, (monster, boss, tenth-stage boss), kills before the boss, seconds between extra monsters, rare drops
REGIONS = [
    ("黑暗森林", (1, 2, 3), 5, None, [112]),
    ("哈拉沙漠", (4, 5, 6), 6, 40, span(108, 111)),
    ("雷霆高地", (7, 8, 9), 7, 36, [116, 113]),
    ("极北之地", (10, 11, 12), 8, 32, span(104, 107)),
    ("纳格兰", (13, 14, 15), 9, 28, [114, 118]),
    ("熔岩之地", (16, 17, 18), 10, 24, span(100, 103)),
]

# name, level of the first boss, bosses in order, equipment tier, set, rare drops
DUNGEONS = [
    ("废弃矿洞", 32, (19, 20), 2, 1, [112]),
    ("亡者墓穴", 48, (19, 21, 22), 2, 1, span(104, 107)),
    ("毒雾沼泽", 62, (23, 24), 3, 2, span(108, 111)),
    ("风暴之巅", 76, (8, 25, 26), 3, 2, [116]),
    ("寒冰王座", 92, (11, 27, 28), 4, 3, [117]),
    ("炎洞", 108, (29, 29, 30), 4, 3, span(100, 103)),
    ("失落神殿", 135, (14, 31, 32), 5, 4, [114, 118]),
    ("猩红古堡", 165, (33, 33, 34), 6, 5, [115, 119]),
]
DUNGEON_LEVEL_STEP = 2
DUNGEON_GUARD_LIFE, DUNGEON_LORD_LIFE = 6, 10

# id: name, boss, level, equipment tier, rare drops
BOSS_REALMS = {
    1001: ("暴食巨熊", 35, 100, 4, [77, 78]),
    1002: ("梦魇魔眼", 36, 110, 4, [76, 98]),
    1003: ("九头毒蛇", 37, 120, 5, [73, 113]),
    1004: ("风暴泰坦", 38, 130, 5, [74, 116]),
    1005: ("熔核巨人", 39, 140, 5, [79, 119]),
    1006: ("陨落天使", 40, 150, 6, [72, 80]),
    1007: ("恶魔古力德", 41, 160, 6, [96, 97]),
    1008: ("灭世魔神", 42, 180, 6, [99, 115]),
}

# id: name, monster, boss, level, kills before the boss, seconds between extra monsters, rare drops
WAVE_REALMS = {
    10001: ("黑暗深渊", 43, 44, 180, 10, 25, span(72, 74) + span(76, 80)),
    10002: ("翡翠龙巢", 46, 45, 190, 12, 20, span(96, 99)),
}

# realm level: the lists that join a realm's drops above it
DEEP_REALM_DROPS = {10: {2: set_ids(4)}, 20: {1: set_ids(3), 2: set_ids(5), 3: [115, 117]}}

# name, description, value per ten realm levels
TRAITS = [
    ("衰败", "英雄受到的治疗降低A%", 5),
    ("坚甲", "怪物防御提高A%", 10),
    ("强攻", "怪物攻击提高A%", 6),
    ("致命", "怪物暴击提高A%，暴击伤害提高50%", 4),
    ("强壮", "怪物生命提高A%", 10),
    ("暴怒", "怪物生命低于30%后攻击提高A%", 15),
    ("成长", "怪物每10秒攻击提高A%", 1),
    ("灵动", "怪物闪避提高A%", 2),
    ("坚韧", "怪物受到的伤害降低A%", 3),
    ("不灭", "怪物死亡后满血复活一次", 1),
    ("愈合", "怪物每5秒恢复A%生命", 1),
]


def regions():
    return {
        number: record(name=name, min_level=(number - 1) * STAGES_PER_REGION + 1, max_level=STAGES_PER_REGION,
                       enemy=monster, enemy_level_num=kills, enemy_boss=boss, enemy_over_boss=lord,
                       time_num=seconds, equip={1: common_ids(number), 2: fine_ids(number), 3: rare})
        for number, (name, (monster, boss, lord), kills, seconds, rare) in enumerate(REGIONS, 1)
    }


def _dungeon(name, level, bosses, tier, set_id, rare):
    chain = [{"id": boss, "lv": level + DUNGEON_LEVEL_STEP * place, "pre": DUNGEON_GUARD_LIFE,
              "equip": {1: common_ids(tier), 2: {0: fine_ids(tier)}}} for place, boss in enumerate(bosses)]
    chain[-1].update(pre=DUNGEON_LORD_LIFE, equip={1: fine_ids(tier), 2: {0: set_ids(set_id)}, 3: rare})
    return {"name": name, "map": CRYPT, "boss": chain}


def dungeons():
    return {number: _dungeon(*row) for number, row in enumerate(DUNGEONS, 1)}


def _realm_drops(tier, rare):
    family_sets = {family: set_ids(set_id) for family, set_id in FAMILY_SETS.items()}
    return {1: fine_ids(tier), 2: {0: set_ids(3), **family_sets}, 3: rare, "secret_lv": DEEP_REALM_DROPS}


def boss_realms():
    return {realm: record(name=name, map=VOID, lv=level, id=boss, equip=_realm_drops(tier, rare))
            for realm, (name, boss, level, tier, rare) in BOSS_REALMS.items()}


def wave_realms():
    return {realm: record(name=name, map=VOID, lv=level, enemy=monster, enemy_boss=boss, enemy_level_num=kills,
                          time_num=seconds, equip=_realm_drops(6, rare))
            for realm, (name, monster, boss, level, kills, seconds, rare) in WAVE_REALMS.items()}


def traits():
    return {number: record(name=name, describe=describe, num=value)
            for number, (name, describe, value) in enumerate(TRAITS, 1)}
