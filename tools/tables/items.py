"""Materials and quest items."""

from .common import DIAMONDS, GOLD, record, span

# Materials in grades 1 to 5. The workshop relies on the consecutive ids of the last five chains.
ORE = span(1, 5)
HERB = [7, 9, 11, 13, 15]
RUBY, EMERALD, SAPPHIRE = span(21, 25), span(28, 32), span(35, 39)
DUST, ESSENCE = span(44, 48), span(49, 53)

SKILL_STONE, LOTUS, DRAGON_BLOOD, CHAOS_CORE, STONE, WOOD = 6, 16, 17, 54, 66, 67
LIFE_FRUIT, IRON_FRUIT, POWER_FRUIT = 18, 19, 20

GEM_GRADES = ("碎裂的", "粗糙的", "完整的", "无瑕的", "完美的")
MAGIC_GRADES = ("微光", "幽光", "辉光", "星光", "永恒")

# ids, names, description, gold price of grade 1 (each grade costs three times the last)
CHAINS = [
    (ORE, ("铁矿", "银矿", "金矿", "秘银矿", "精金矿"), "用于强化和锻造装备", 10),
    (HERB, ("宁神花", "石楠草", "雷鸣草", "冰凌花", "太阳草"), "用于炼制药剂", 10),
    (RUBY, [grade + "红宝石" for grade in GEM_GRADES], "可加工成攻击类宝石", 150),
    (EMERALD, [grade + "绿宝石" for grade in GEM_GRADES], "可加工成生命类宝石", 150),
    (SAPPHIRE, [grade + "蓝宝石" for grade in GEM_GRADES], "可加工成防御类宝石", 150),
    (DUST, [grade + "之尘" for grade in MAGIC_GRADES], "用于附魔装备", 100),
    (ESSENCE, [grade + "精华" for grade in MAGIC_GRADES], "用于附魔装备", 150),
]

# id: name, description, price, currency
GOODS = {
    SKILL_STONE: ("强化石", "又称技能石，用于提升技能等级", 80, DIAMONDS),
    8: ("银叶草", "用于炼制药剂", 20, GOLD),
    10: ("荆棘藻", "用于炼制药剂", 60, GOLD),
    12: ("幽灵菇", "用于炼制药剂", 180, GOLD),
    14: ("梦露花", "用于炼制药剂", 540, GOLD),
    LOTUS: ("黑莲花", "炼制大师级药剂的珍贵草药", 1500, GOLD),
    DRAGON_BLOOD: ("龙血草", "只生长在秘境中的草药", 3000, GOLD),
    LIFE_FRUIT: ("生命果", "可炼成永久提升生命的秘药", 30, DIAMONDS),
    IRON_FRUIT: ("铁皮果", "可炼成永久提升防御的秘药", 30, DIAMONDS),
    POWER_FRUIT: ("蛮力果", "可炼成永久提升攻击的秘药", 30, DIAMONDS),
    CHAOS_CORE: ("混沌之核", "秘境首领体内的结晶，用于最强的附魔", 300, DIAMONDS),
    59: ("野花束", "送给旅行商人，好感度+2", 2000, GOLD),
    60: ("陈年蜜酒", "送给旅行商人，好感度+5", 20, DIAMONDS),
    61: ("星砂项链", "送给旅行商人，好感度+10", 40, DIAMONDS),
    STONE: ("石矿", "用于升级城镇建筑", 8, GOLD),
    WOOD: ("木材", "用于升级城镇建筑", 8, GOLD),
}

# id: name, description
QUEST_ITEMS = {
    70: ("灰狼獠牙", "森林灰狼的獠牙"),
    71: ("毒蝎尾针", "沙漠毒蝎的尾针，仍在滴着毒液"),
    72: ("雷羽", "高地鹰身人的羽毛，摸上去微微发麻"),
    73: ("雪狼皮", "又厚又暖的毛皮"),
    74: ("遗失的货箱", "箱子上印着旅行商人的徽记"),
    75: ("账本残页", "字迹娟秀，记满了欠款"),
    76: ("首领徽记", "地下城和秘境首领的身份证明"),
    77: ("星辰罗盘", "指针永远朝着家的方向"),
    81: ("残破的盾徽", "守卫导师也许认得它"),
    82: ("染血的战旗", "战士导师也许认得它"),
    83: ("低语的头骨", "术士导师也许认得它"),
    84: ("蒙尘的圣物", "圣骑士导师也许认得它"),
    85: ("断裂的弓弦", "猎人导师也许认得它"),
    86: ("无名的密信", "刺客导师也许认得它"),
    87: ("黯淡的法珠", "法师导师也许认得它"),
}

# gem grade of the region: the material grade dropped at quality 1, 2 and 3
GEM_DROP_GRADES = {1: (1, 1, 2), 2: (1, 2, 2), 3: (1, 2, 3), 4: (2, 3, 3), 5: (2, 3, 4)}


def materials():
    rows = {**GOODS, **{item: (*row, None, None) for item, row in QUEST_ITEMS.items()}}
    for ids, names, describe, price in CHAINS:
        for step, (item, name) in enumerate(zip(ids, names)):
            rows[item] = (name, describe, price * 3**step, GOLD)
    return {item: record(name=name, describe=describe, ico=item, money=price, pay_type=currency)
            for item, (name, describe, price, currency) in sorted(rows.items())}


def gems(grade):
    """Everything of one grade that the workshop combines."""
    return [chain[grade - 1] for chain in (RUBY, EMERALD, SAPPHIRE, DUST, ESSENCE)]


def gem_pools():
    return {region: {quality: gems(grade) for quality, grade in enumerate(grades, 1)}
            for region, grades in GEM_DROP_GRADES.items()}


def name_of(item):
    return materials()[item]["name"]
