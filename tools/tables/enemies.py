"""Monsters. A monster's id is also the number of its look."""

from .common import DARK, ELEMENT_NAMES, FIRE, FROST, HOLY, LIGHTNING, POISON, record

# Stats before level scaling; ranks 1 to 6 are the regions'. rank: attack, defence, life, experience
RANKS = {
    1: (6, 4, 36, 15),
    2: (14, 7, 72, 40),
    3: (19, 9, 100, 75),
    4: (25, 12, 130, 115),
    5: (31, 14, 160, 160),
    6: (37, 16, 190, 220),
    7: (42, 18, 215, 300),
}

# Percent of the rank's attack, defence, life and experience. The spawner multiplies the life of every
# kind of boss but a quest's, so only a CHAMPION carries a boss's life in its own record.
MINION = (100, 100, 100, 100)
BOSS = (117, 100, 70, 100)
LORD = (120, 125, 80, 200)
CHAMPION = (130, 125, 900, 500)

OWN_ELEMENT_RESISTANCE = 60

# id: name, rank, role, own element, skills
MONSTERS = {
    # Regions: the stage monster, the stage boss, the boss of every tenth stage.
    1: ("森林灰狼", 1, MINION, None, []),
    2: ("哥布林头目", 1, BOSS, None, [2]),
    3: ("腐化树人", 1, LORD, POISON, [15]),
    4: ("沙漠毒蝎", 2, MINION, POISON, []),
    5: ("沙盗首领", 2, BOSS, None, [4, 17]),
    6: ("木乃伊法老", 2, LORD, DARK, [9, 23]),
    7: ("高地鹰身人", 3, MINION, LIGHTNING, []),
    8: ("牛头人勇士", 3, BOSS, None, [16, 2]),
    9: ("雷霆巨鹰", 3, LORD, LIGHTNING, [14, 54]),
    10: ("冰原雪狼", 4, MINION, FROST, [2]),
    11: ("雪山巨猿", 4, BOSS, FROST, [37, 34]),
    12: ("冰霜巨人", 4, LORD, FROST, [1, 7, 39]),
    13: ("草原裂蹄牛", 5, MINION, None, [2]),
    14: ("食人魔督军", 5, BOSS, None, [31, 29]),
    15: ("独眼戈隆", 5, LORD, None, [37, 73, 32]),
    16: ("熔岩猎犬", 6, MINION, FIRE, [2]),
    17: ("火元素领主", 6, BOSS, FIRE, [19, 20]),
    18: ("熔火巨龙", 6, LORD, FIRE, [47, 51, 32]),
    # Dungeons.
    19: ("狗头人监工", 2, BOSS, None, [4]),
    20: ("矿洞石魔", 2, LORD, None, [15, 39]),
    21: ("骷髅卫士", 2, BOSS, DARK, [72, 36]),
    22: ("墓穴巫妖", 2, LORD, DARK, [13, 27]),
    23: ("沼泽蜥蜴人", 3, BOSS, POISON, [5, 10]),
    24: ("剧毒蛛后", 3, LORD, POISON, [9, 62]),
    25: ("风暴元素", 3, BOSS, LIGHTNING, [14, 40]),
    26: ("雷电萨满", 3, LORD, LIGHTNING, [55, 43]),
    27: ("寒冰魔像", 4, BOSS, FROST, [1, 3]),
    28: ("冰雪女妖", 4, LORD, FROST, [7, 28, 26]),
    29: ("火焰蜥蜴", 4, BOSS, FIRE, [19, 20]),
    30: ("炎洞魔王", 4, LORD, FIRE, [47, 52, 32]),
    31: ("神殿石像鬼", 5, BOSS, HOLY, [16, 8]),
    32: ("堕落圣骑士", 5, LORD, HOLY, [42, 70, 46]),
    33: ("幽灵刺客", 6, BOSS, DARK, [60, 24, 25]),
    34: ("血族亲王", 6, LORD, DARK, [13, 74, 67]),
    # Secret realms.
    35: ("暴食巨熊", 4, BOSS, None, [5, 38]),
    36: ("梦魇魔眼", 4, BOSS, DARK, [12, 33, 50]),
    37: ("九头毒蛇", 5, BOSS, POISON, [9, 62, 22]),
    38: ("风暴泰坦", 5, BOSS, LIGHTNING, [55, 54, 56]),
    39: ("熔核巨人", 5, BOSS, FIRE, [51, 45]),
    40: ("陨落天使", 6, BOSS, HOLY, [44, 66, 71]),
    41: ("恶魔古力德", 6, LORD, DARK, [58, 57, 63, 30]),
    42: ("灭世魔神", 6, LORD, FIRE, [58, 68, 49]),
    43: ("深渊小鬼", 5, MINION, DARK, []),
    44: ("深渊领主", 6, BOSS, DARK, [59, 64, 65]),
    45: ("翡翠龙母", 7, BOSS, POISON, [61, 62, 48]),
    46: ("绿色幼龙", 6, MINION, POISON, [10]),
    # Quests.
    47: ("黑鬃狼王", 1, CHAMPION, None, [4]),
    48: ("沙海巨虫", 2, CHAMPION, POISON, [5, 9]),
    49: ("试炼幻影", 5, CHAMPION, None, [72, 29]),
    50: ("远古英灵", 6, CHAMPION, HOLY, [31, 42, 41]),
    # The challenge ladder.
    51: ("铁拳角斗士", 2, CHAMPION, None, [15, 17]),
    52: ("双刃剑舞者", 3, CHAMPION, None, [72, 24]),
    53: ("重盾百夫长", 4, CHAMPION, None, [16, 36, 6]),
    54: ("狂怒兽人", 5, CHAMPION, None, [60, 21, 32]),
    55: ("幻影游侠", 6, CHAMPION, None, [31, 26, 67]),
    56: ("竞技场之王", 7, CHAMPION, None, [37, 73, 53]),
    # Rifts: met at any point of the game, so of a low rank.
    57: ("次元吞噬者", 2, CHAMPION, DARK, [33, 30]),
    58: ("次元冰魔", 2, CHAMPION, FROST, [1, 30]),
    59: ("次元炎魔", 2, CHAMPION, FIRE, [19, 30]),
}

# monster: the quest it counts for, the item it then drops
QUEST_DROPS = {1: (101, 70), 4: (105, 71), 7: (108, 72), 10: (110, 73)}


def _monster(monster, name, rank, role, element, skills):
    att, defence, life, exp = (stat * percent // 100 for stat, percent in zip(RANKS[rank], role))
    resistances = [OWN_ELEMENT_RESISTANCE if other == element else 0 for other in ELEMENT_NAMES]
    quest, item = QUEST_DROPS.get(monster, (None, None))
    return {"name": name, "ico": str(monster), "att": att, "def": defence, "life": life, "exp": exp,
            **record(magic=resistances if element else None, skill=skills or None, task=quest, task_id=item)}


def enemies():
    return {monster: _monster(monster, *row) for monster, row in MONSTERS.items()}
