"""Codes and record helpers that several tables share."""

# Damage types.
HOLY, DARK, FIRE, LIGHTNING, FROST, POISON, PHYSICAL = range(1, 8)
ELEMENT_NAMES = {HOLY: "神圣", DARK: "黑暗", FIRE: "火焰", LIGHTNING: "闪电", FROST: "冰霜", POISON: "毒素"}

# Equipment slots.
GLOVES, HELM, SHOULDERS, WEAPON, CHEST, OFFHAND, BELT, BOOTS, TRINKET = range(1, 10)

# Career families. A family's code is also the id of its achievement, and 7 to 9 are the professions'.
GUARDIAN, WARRIOR, WARLOCK, PALADIN, ASSASSIN, HUNTER, MAGE, NOVICE = 1, 2, 3, 4, 5, 6, 10, 100
FAMILY_NAMES = {GUARDIAN: "守卫", WARRIOR: "战士", WARLOCK: "术士", PALADIN: "圣骑士", ASSASSIN: "刺客",
                HUNTER: "猎人", MAGE: "法师"}

# Crafting professions.
ALCHEMY, ENCHANTING, GEM_CUTTING, FORGING = 1, 2, 3, 5
PROFESSION_NAMES = {ALCHEMY: "炼金", ENCHANTING: "附魔", GEM_CUTTING: "珠宝", FORGING: "锻造"}
PROFESSION_RANKS = {1: "初级", 2: "中级", 3: "高级", 4: "专家级", 5: "大师级"}

# Currencies.
GOLD, DIAMONDS = 1, 2

# Backgrounds beyond the six regions'.
CRYPT, VOID, ARENA = 7, 8, 9


def span(first, last):
    """The ids from first to last, both included."""
    return list(range(first, last + 1))


def record(**keys):
    """A record without the optional keys that are None."""
    return {key: value for key, value in keys.items() if value is not None}


def bundles(counts):
    """{item id: count} as the tables' list of {id, num}."""
    return [{"id": item, "num": count} for item, count in counts.items()]
