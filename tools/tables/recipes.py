"""The recipes of the four crafting professions. A recipe's id selects its effect in the game."""

from . import equipment
from .common import (ALCHEMY, BELT, BOOTS, CHEST, ELEMENT_NAMES, ENCHANTING, FORGING, GEM_CUTTING, GLOVES, HELM,
                     OFFHAND, PROFESSION_NAMES, PROFESSION_RANKS, SHOULDERS, TRINKET, WEAPON, bundles, record)
from .items import (CHAOS_CORE, DRAGON_BLOOD, DUST, EMERALD, ESSENCE, HERB, IRON_FRUIT, LIFE_FRUIT, LOTUS, ORE,
                    POWER_FRUIT, RUBY, SAPPHIRE, WOOD)

MASTER = 5
LIFE_PER_POINT = 5

RESTORES_LIFE, RESTORES_ENERGY, FOR_DUNGEONS, PERMANENT = 1, 2, 3, 4
FIRST_POTION = 1000
FIRST_POTION_ITEM_ICON = 88

# In this order at every level. name, description, kind, strength by level
POTION_SERIES = [
    ("生命药水", "恢复{}点生命", RESTORES_LIFE, (200, 400, 700, 1200, 20)),
    ("能量药水", "恢复{}点能量", RESTORES_ENERGY, (20, 35, 50, 70, 90)),
    ("强壮药剂", "生命提高{}%", FOR_DUNGEONS, (5, 10, 15, 20, 25)),
    ("活力药剂", "能量上限提高{}点", FOR_DUNGEONS, (10, 20, 30, 40, 50)),
    ("石肤药剂", "防御提高{}%", FOR_DUNGEONS, (5, 10, 15, 20, 25)),
    ("力量药剂", "攻击提高{}%", FOR_DUNGEONS, (4, 8, 12, 16, 20)),
]
# The master life potion heals a share of life instead of an amount.
POTION_TEXTS = {1024: "恢复{}%生命"}
# Herbs that a dungeon potion needs beside its level's own.
CATALYSTS = (8, 10, 12, 14, LOTUS)

# id: name, description, kind, strength, materials
MASTER_POTIONS = {
    1030: ("鹰眼药剂", "暴击提高{}%", FOR_DUNGEONS, 10, {LOTUS: 3, DRAGON_BLOOD: 1}),
    1031: ("幻影药剂", "闪避提高{}%", FOR_DUNGEONS, 8, {LOTUS: 3, DRAGON_BLOOD: 1}),
    1032: ("冥想药剂", "每5秒额外恢复{}点能量", FOR_DUNGEONS, 5, {LOTUS: 3, DRAGON_BLOOD: 1}),
    1033: ("生命秘药", "永久增加5点生命", PERMANENT, 1, {LIFE_FRUIT: 1, LOTUS: 2}),
    1034: ("防御秘药", "永久增加{}点防御", PERMANENT, 1, {IRON_FRUIT: 1, LOTUS: 2}),
    1035: ("攻击秘药", "永久增加{}点攻击", PERMANENT, 1, {POWER_FRUIT: 1, LOTUS: 2}),
}
# Sold by the travelling merchant, never crafted.
MERCHANT_POTIONS = {
    1036: ("守护合剂", "受到的伤害降低{}%", FOR_DUNGEONS, 15, {}),
    1037: ("泰坦合剂", "生命提高{}%", FOR_DUNGEONS, 40, {}),
    1038: ("战神合剂", "攻击提高{}%", FOR_DUNGEONS, 30, {}),
}

OFFENSIVE = [GLOVES, WEAPON, OFFHAND, TRINKET]
DEFENSIVE = [HELM, SHOULDERS, CHEST, OFFHAND, BELT, BOOTS]
ANY_SLOT = list(equipment.SLOTS)

# Six recipes to a level; a life value counts life points. name, stat, slots, material chain, value by level
ENCHANT_SERIES = [
    ("锋锐", "攻击+{}", OFFENSIVE, DUST, (5, 12, 24, 40)),
    ("健壮", "生命+{life}", DEFENSIVE, DUST, (5, 12, 24, 40)),
    ("坚固", "防御+{}", DEFENSIVE, DUST, (5, 12, 24, 40)),
    ("精准", "暴击+{}%", [GLOVES, WEAPON, TRINKET], ESSENCE, (1, 1.5, 2, 3)),
    ("轻盈", "闪避+{}%", [BELT, BOOTS], ESSENCE, (1, 1.5, 2, 3)),
    ("招架", "格挡+{}%", [SHOULDERS, OFFHAND], ESSENCE, (1, 2, 3, 4)),
]
MASTER_ENCHANTS = [
    ("残忍", "暴击伤害+{}%", [GLOVES, HELM], DUST, 12),
    ("强攻", "攻击+{}%", OFFENSIVE, DUST, 5),
    ("巨人", "生命+{}%", DEFENSIVE, DUST, 5),
    ("铁壁", "防御+{}%", DEFENSIVE, DUST, 5),
    ("精准", "暴击+{}%", [GLOVES, WEAPON, TRINKET], ESSENCE, 4),
    ("轻盈", "闪避+{}%", [BELT, BOOTS], ESSENCE, 4),
    ("招架", "格挡+{}%", [SHOULDERS, OFFHAND], ESSENCE, 5),
    ("毁灭", "暴击伤害+{}%", [WEAPON, TRINKET], ESSENCE, 20),
    *((f"{name}武器", f"普通攻击附带{{}}%{name}伤害", [WEAPON], ESSENCE, 20) for name in ELEMENT_NAMES.values()),
]
CRUSADER = 2038

GEM_SERIES = [
    ("力量宝石", "攻击+{}", ANY_SLOT, RUBY, (2, 5, 10, 18)),
    ("生命宝石", "生命+{life}", ANY_SLOT, EMERALD, (2, 5, 10, 18)),
    ("守护宝石", "防御+{}", ANY_SLOT, SAPPHIRE, (2, 5, 10, 18)),
    ("暴击宝石", "暴击+{}%", OFFENSIVE, RUBY, (0.25, 0.5, 0.75, 1)),
    ("暴伤宝石", "暴击伤害+{}%", OFFENSIVE, EMERALD, (1, 2, 3, 4)),
    ("格挡宝石", "格挡+{}%", DEFENSIVE, SAPPHIRE, (0.25, 0.5, 0.75, 1)),
]
MASTER_GEMS = [
    ("力量宝石", "攻击+{}%", ANY_SLOT, RUBY, 2),
    ("生命宝石", "生命+{}%", ANY_SLOT, EMERALD, 2),
    ("守护宝石", "防御+{}%", ANY_SLOT, SAPPHIRE, 2),
    ("暴击宝石", "暴击+{}%", OFFENSIVE, RUBY, 1.5),
    ("暴伤宝石", "暴击伤害+{}%", OFFENSIVE, EMERALD, 6),
    ("格挡宝石", "格挡+{}%", DEFENSIVE, SAPPHIRE, 1.5),
    *((f"{name}抗性宝石", name + "抗性+{}", DEFENSIVE, chain, 15)
      for name, chain in zip(("光明", "黑暗", "火焰", "闪电", "冰霜", "毒"), (RUBY, SAPPHIRE, RUBY, EMERALD, SAPPHIRE, EMERALD))),
]


# Each generator below yields (level, recipe id, recipe).
def _potion(potion, name, describe, kind, strength, materials):
    return record(name=name, describe=POTION_TEXTS.get(potion, describe).format(strength), type=kind,
                  ico=potion - FIRST_POTION, num=strength, material=bundles(materials))


def _potions():
    potion = FIRST_POTION
    for level, rank in PROFESSION_RANKS.items():
        for name, describe, kind, strengths in POTION_SERIES:
            materials = {HERB[level - 1]: 3}
            if kind == FOR_DUNGEONS:
                materials[CATALYSTS[level - 1]] = 2
            yield level, potion, _potion(potion, rank + name, describe, kind, strengths[level - 1], materials)
            potion += 1
    for potion, row in (MASTER_POTIONS | MERCHANT_POTIONS).items():
        yield MASTER, potion, _potion(potion, *row)


def _fittings(first_id, series, master_rows, count):
    """Enchantments or gems: the series at each level below master, then the master's own."""
    rows = [(level, *row, values[level - 1]) for level in range(1, MASTER) for *row, values in series]
    rows += [(MASTER, *row) for row in master_rows]
    for recipe, (level, name, stat, slots, chain, value) in enumerate(rows, first_id):
        yield level, recipe, record(name=PROFESSION_RANKS[level] + name,
                                    describe=stat.format(value, life=value * LIFE_PER_POINT), type=slots,
                                    num=value, material=bundles({chain[level - 1]: count}))


def _enchantments():
    yield from _fittings(2000, ENCHANT_SERIES, MASTER_ENCHANTS, 3)
    yield MASTER, CRUSADER, record(name="十字军", describe="普通攻击时有小几率恢复5%生命，并使攻击提高15%，持续10秒",
                                   type=[WEAPON], num=1, material=bundles({ESSENCE[-1]: 2, CHAOS_CORE: 1}))


def _forgings():
    for level in PROFESSION_RANKS:
        for slot in equipment.SLOTS:
            item = equipment.fine_id(level + 1, slot)
            name = equipment.name_of(item)
            materials = {ORE[level - 1]: 40, WOOD: 20 * level, RUBY[level - 1]: 1}
            yield level, 5000 + item, record(name=name, describe="锻造一件" + name, equip_id=item,
                                             material=bundles(materials))


def _recipes():
    return {ALCHEMY: _potions(), ENCHANTING: _enchantments(),
            GEM_CUTTING: _fittings(3000, GEM_SERIES, MASTER_GEMS, 2), FORGING: _forgings()}


def professions():
    table = {}
    for profession, rows in _recipes().items():
        lists = ("data", "special_data") if profession == ALCHEMY else ("data",)
        levels = {level: {"name": rank + PROFESSION_NAMES[profession], **{key: {} for key in lists}}
                  for level, rank in PROFESSION_RANKS.items()}
        for level, recipe_id, recipe in rows:
            levels[level]["special_data" if recipe_id in MERCHANT_POTIONS else "data"][recipe_id] = recipe
        table[profession] = {"lv": levels}
    return table


def level_index():
    return {recipe_id: str(level) for rows in _recipes().values() for level, recipe_id, _ in rows}


def potions():
    return {potion: recipe for _, potion, recipe in _potions()}


def potion_items():
    return {potion: record(name=recipe["name"], describe=recipe["describe"],
                           ico=FIRST_POTION_ITEM_ICON + recipe["ico"]) for potion, recipe in potions().items()}
