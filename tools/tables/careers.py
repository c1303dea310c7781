"""Hero classes, the career tree and the daily career-skill pools."""

from .common import ASSASSIN, GUARDIAN, HUNTER, MAGE, NOVICE, PALADIN, WARLOCK, WARRIOR, record, span

# id: name, strengths, weaknesses
CLASSES = {
    1: ("人类", ["格挡+5%", "获得的经验+5%", "普通攻击有10%几率击晕敌人"], []),
    2: ("血族", ["吸血+3%", "黑暗伤害+20%", "受到的冰霜伤害-15%"], ["受到的神圣伤害+30%", "受到的火焰伤害+15%"]),
    3: ("精灵", ["闪避+5%", "暴击+2%", "毒素伤害+10%"], []),
    4: ("亡灵", ["毒抗性+200", "黑暗伤害+20%", "攻击+5%"], ["受到的物理伤害+7%", "受到的神圣伤害+30%"]),
}

# By depth in the tree: the strengthening total that opens a career, and the gap between its skills.
DEPTHS = [(0, 10), (50, 40), (300, 60), (700, 80), (1200, 120)]
# The deepest careers are earned in a mentor's trial, not chosen in the skill panel.
TRIAL_DEPTH = len(DEPTHS) - 1

# id: name, previous career, skills in learning order, the bonus that the game grants for the id
CAREERS = {
    1: ("冒险者", None, span(1, 4), "一切传奇的起点"),
    2: ("守卫", 1, span(5, 9), "受到的物理伤害降低5%"),
    9: ("重盾手", 2, span(115, 119), "防御最多可抵消90%的伤害"),
    12: ("荆棘卫士", 9, span(120, 123), "擅长格挡与反弹伤害"),
    42: ("不朽壁垒", 12, span(189, 193), "防御+20%，受到的伤害降低8%"),
    10: ("符文剑士", 2, span(19, 23) + [153], "全抗性+30"),
    11: ("冰霜骑士", 10, [25, 24, 26, 27, 28], "冰霜抗性+30，冰霜伤害+15%"),
    41: ("凛冬领主", 11, span(199, 203), "受到的伤害降低8%，冰霜伤害+10%"),
    3: ("战士", 1, span(15, 18), "攻击+5%"),
    24: ("狂战士", 3, span(81, 84), "攻击+10%"),
    25: ("雷霆战将", 24, span(85, 89), "闪电抗性+30，闪电伤害+15%"),
    43: ("风暴之王", 25, span(204, 208), "受到的伤害降低5%，闪电伤害+15%"),
    28: ("血战士", 3, span(105, 109), "吸血+5%"),
    29: ("鲜血骑士", 28, span(110, 114), "防御+10%，黑暗伤害+15%"),
    38: ("猩红领主", 29, span(174, 178), "黑暗伤害+20%，治疗效果+15%"),
    4: ("术士", 1, [10, 12, 13, 14], "普通攻击变为远程黑暗伤害"),
    5: ("暗影术士", 4, span(124, 128), "黑暗伤害+10%"),
    7: ("咒术师", 5, span(129, 133), "黑暗抗性+30，黑暗伤害+15%"),
    40: ("噬魂者", 7, span(194, 198), "黑暗伤害+25%"),
    6: ("死灵法师", 4, [73, 70, 71, 72, 74, 75], "召唤物的攻击、防御和生命+5%"),
    8: ("驭龙者", 6, span(76, 80), "英雄和召唤物的伤害+15%"),
    37: ("亡灵君主", 8, span(169, 173), "英雄和召唤物的伤害+5%，受到的伤害降低5%"),
    13: ("圣骑士", 1, [29, 30, 32, 33, 34], "光明抗性+20，神圣伤害+5%"),
    14: ("惩戒骑士", 13, span(35, 39), "神圣伤害+10%"),
    16: ("十字军", 14, span(40, 43), "神圣伤害+15%，治疗效果+10%"),
    18: ("圣光主教", 14, [47, 181, 182, 42, 43], "人类专属，神圣伤害+15%，治疗效果+10%"),
    17: ("大审判官", 16, span(154, 158), "暴击+3%，暴击伤害+15%"),
    15: ("守护骑士", 13, span(44, 47), "格挡+5%"),
    19: ("圣殿骑士", 15, span(48, 52), "格挡+5%，神圣伤害+15%"),
    30: ("圣光守护者", 19, span(179, 183), "受到的伤害降低10%，治疗效果+10%"),
    20: ("刺客", 1, span(54, 57), "攻击+5%"),
    21: ("潜伏者", 20, [62, 58, 59, 60, 61, 63], "黑暗伤害+10%"),
    22: ("影舞者", 21, span(64, 69), "普通攻击附带35%黑暗伤害"),
    35: ("暗夜之王", 22, span(159, 163), "暴击+3%，暴击伤害+15%"),
    31: ("毒刃", 20, span(134, 138), "毒素伤害+10%"),
    32: ("剧毒行者", 31, span(139, 143), "毒素伤害+15%，闪避+5%"),
    39: ("万毒宗师", 32, span(184, 188), "毒素伤害+25%"),
    23: ("猎人", 1, span(90, 94), "普通攻击变为远程，暴击+3%"),
    26: ("驯兽师", 23, [95, 96, 98, 99], "英雄和宠物的伤害+5%"),
    27: ("荒野领主", 26, span(100, 104), "英雄和宠物的伤害+15%"),
    36: ("万兽之王", 27, span(164, 168), "英雄和宠物的伤害+10%"),
    33: ("神射手", 23, span(144, 147), "攻击+10%"),
    34: ("月光游侠", 33, span(148, 152), "光明抗性+30，普通攻击附带30%神圣伤害"),
    44: ("月神使者", 34, [212, 209, 210, 211, 213], "暴击+3%，暴击伤害+15%"),
    45: ("法师", 1, span(215, 218), "普通攻击变为远程火焰伤害"),
    46: ("火焰法师", 45, [220, 219, 221, 222, 223], "火焰伤害+10%"),
    48: ("炎术师", 46, span(224, 228), "火焰抗性+30，火焰伤害+15%"),
    49: ("凤凰贤者", 48, [230, 229, 231, 232, 233, 234], "暴击+3%，暴击伤害+15%"),
    47: ("冰霜法师", 45, span(236, 239), "普通攻击变为冰霜伤害，冰霜伤害+10%"),
    50: ("冰晶术师", 47, span(240, 244), "冰霜抗性+30，冰霜伤害+15%"),
    51: ("永冬贤者", 50, span(245, 249), "冰霜伤害+25%"),
}

FAMILY_ROOTS = {1: NOVICE, 2: GUARDIAN, 3: WARRIOR, 4: WARLOCK, 13: PALADIN, 20: ASSASSIN, 23: HUNTER, 45: MAGE}

# career: the basic attack skill it grants, the one that this replaces
BASIC_SKILL_SWAPS = {4: (11, 1), 13: (31, 1), 20: (53, 1), 23: (97, 1), 45: (214, 1), 47: (235, 214)}

# career open to one class only: that class, the ordinary career whose trial it shares
CLASS_CAREERS = {18: (1, 16)}

# Skills that work for any hero, needing no range sensor, pet or combo points. family: tiers 1 to 3
SKILL_POOLS = {
    GUARDIAN: ([5, 7, 19], [21, 118, 120], [193, 203]),
    WARRIOR: ([16, 17, 81], [18, 85, 105], [84, 204]),
    WARLOCK: ([128], [10], [76]),
    PALADIN: ([29, 33, 36, 44], [38, 50, 52], [34, 47]),
    ASSASSIN: ([60, 68], [56, 59], [69, 162]),
    HUNTER: ([94], [90, 146], [150]),
    MAGE: ([222, 240], [219, 236], [233, 245]),
}


def name_of(career):
    return CAREERS[career][0]


def depth_of(career):
    previous = CAREERS[career][1]
    return 0 if previous is None else depth_of(previous) + 1


def family_of(career):
    return FAMILY_ROOTS.get(career) or family_of(CAREERS[career][1])


def successors(career):
    stands_for = CLASS_CAREERS[career][1] if career in CLASS_CAREERS else career
    return [other for other, (_, previous, _, _) in CAREERS.items() if previous == stands_for]


def careers_of_class(hero_class):
    """Every career that a hero of the class can come to hold."""
    return [career for career in sorted(CAREERS) if CLASS_CAREERS.get(career, (hero_class,))[0] == hero_class]


def family_careers(family, depth):
    return [career for career in CAREERS if family_of(career) == family and depth_of(career) == depth]


def _career(career):
    name, _, skills, describe = CAREERS[career]
    depth = depth_of(career)
    opens_at, gap = DEPTHS[depth]
    if depth + 1 == TRIAL_DEPTH:
        describe += f"。强化等级超过{DEPTHS[TRIAL_DEPTH][0]}后可找城中导师接受进阶试炼"
    offered = successors(career) if depth + 1 < TRIAL_DEPTH else []
    granted, replaced = BASIC_SKILL_SWAPS.get(career, (None, None))
    return record(
        name=name, describe=describe, work_equip=FAMILY_ROOTS.get(career), skill_id=granted, del_skill_id=replaced,
        skills=[{"id": skill, "lv": opens_at + gap * place} for place, skill in enumerate(skills)],
        next_level=DEPTHS[depth + 1][0] if offered else 0,
        next_work=[other for other in offered if other not in CLASS_CAREERS],
        special_work={CLASS_CAREERS[other][0]: [other] for other in offered if other in CLASS_CAREERS})


def careers():
    return {career: _career(career) for career in sorted(CAREERS)}


def hero_classes():
    return {hero_class: {"name": name, "speciality": [{"type": kind, "val": text}
                                                      for kind, texts in enumerate(traits, 1) for text in texts]}
            for hero_class, (name, *traits) in CLASSES.items()}


def skill_pools():
    return {tier: {family: tiers[tier - 1] for family, tiers in SKILL_POOLS.items()} for tier in (1, 2, 3)}
