"""Equipment: a common and a fine series in six tiers, unique items with a skill, and sets."""

from .common import (ASSASSIN, BELT, BOOTS, CHEST, GLOVES, GUARDIAN, HELM, HUNTER, MAGE, OFFHAND, PALADIN,
                     SHOULDERS, TRINKET, WARLOCK, WARRIOR, WEAPON, record)

ATTACK, DEFENCE, LIFE = 1, 2, 3
BLOCK, CRITICAL, CRITICAL_DAMAGE, LIFESTEAL, ATTACK_PERCENT, DEFENCE_PERCENT, LIFE_PERCENT, TENACITY = range(4, 12)
DODGE = 24

# slot: noun, {stat: weight}, (special attribute, its value, its growth per quality)
SLOTS = {
    GLOVES: ("护手", {ATTACK: 2}, (CRITICAL, 1, 0.5)),
    HELM: ("头盔", {DEFENCE: 1, LIFE: 2}, (TENACITY, 2, 1)),
    SHOULDERS: ("肩甲", {DEFENCE: 2}, (DEFENCE_PERCENT, 2, 1)),
    WEAPON: ("长剑", {ATTACK: 4}, (ATTACK_PERCENT, 2, 1)),
    CHEST: ("胸甲", {DEFENCE: 2, LIFE: 2}, (LIFE_PERCENT, 2, 1)),
    OFFHAND: ("圆盾", {ATTACK: 1, DEFENCE: 2}, (BLOCK, 2, 0.5)),
    BELT: ("腰带", {LIFE: 3}, (LIFESTEAL, 0.5, 0.5)),
    BOOTS: ("长靴", {DEFENCE: 1, LIFE: 1}, (DODGE, 1, 0.5)),
    TRINKET: ("护符", {ATTACK: 2, LIFE: 1}, (CRITICAL_DAMAGE, 5, 2.5)),
}

# tier: prefix of the common series, prefix of the fine series
TIERS = {1: ("粗制", "林卫"), 2: ("青铜", "流沙"), 3: ("精钢", "雷纹"), 4: ("寒铁", "霜语"), 5: ("秘银", "战歌"),
         6: ("黑曜", "熔心")}
FINE_ID_OFFSET = 200

# Lowest quality, highest quality, strength in percent of the common series'.
COMMON, FINE, RARE, SET, UNIQUE = (1, 4, 100), (2, 5, 125), (3, 6, 125), (4, 6, 140), (5, 6, 150)
FIRST_RARE_TIER = 4

# The id selects the item's skill. id: name, slot, tier, what the skill does
UNIQUES = {
    72: ("晨曦圣典", OFFHAND, 6, "每次审判使光明抗性+5、治疗效果+2%，最多叠加30层"),
    73: ("夜枭之牙", WEAPON, 6, "普通攻击暴击时获得8点能量和1点连击点"),
    74: ("逐风长弓", WEAPON, 6, "瞄准射击伤害提高50%，并使其他技能冷却缩短1秒"),
    76: ("亡语法杖", WEAPON, 6, "暗影箭消耗降低5点，并使召唤骷髅冷却缩短5秒"),
    77: ("碎山巨斧", WEAPON, 6, "重击伤害提高30%"),
    78: ("血誓之刃", WEAPON, 6, "每消耗10%生命，攻击和生命提高2%，最多叠加20层"),
    79: ("不破壁垒", OFFHAND, 6, "格挡时有40%几率获得2%减伤和3%格挡，持续8秒，最多叠加5层"),
    80: ("正义之证", OFFHAND, 6, "格挡时有50%几率使正义盾击冷却缩短2秒"),
    96: ("守护者徽记", TRINKET, 6, "能量护盾的效果翻倍"),
    97: ("凤凰之羽", TRINKET, 6, "重生十字复活时恢复50%生命并无敌10秒"),
    98: ("不屈意志", HELM, 6, "受到致命伤害时消耗能量抵挡，每点能量抵挡1%生命"),
    99: ("炎魔之锤", WEAPON, 6, "普通攻击有15%几率造成200%攻击的火焰伤害并击晕1秒"),
    100: ("避火胸甲", CHEST, 5, "火焰抗性+40"),
    101: ("避火头盔", HELM, 5, "火焰抗性+30"),
    102: ("避火腰带", BELT, 5, "火焰抗性+30"),
    103: ("避火长靴", BOOTS, 5, "火焰抗性+30"),
    104: ("驱暗胸甲", CHEST, 4, "黑暗抗性+40"),
    105: ("驱暗头盔", HELM, 4, "黑暗抗性+30"),
    106: ("驱暗肩甲", SHOULDERS, 4, "黑暗抗性+30"),
    107: ("驱暗护手", GLOVES, 4, "黑暗抗性+30"),
    108: ("辟毒胸甲", CHEST, 3, "毒抗性+40"),
    109: ("辟毒护手", GLOVES, 3, "毒抗性+30"),
    110: ("辟毒腰带", BELT, 3, "毒抗性+30"),
    111: ("辟毒长靴", BOOTS, 3, "毒抗性+30"),
    112: ("清泉吊坠", TRINKET, 2, "每5秒额外恢复2点能量"),
    113: ("蛇吻护手", GLOVES, 4, "毒素伤害+15%"),
    114: ("慈悲肩甲", SHOULDERS, 5, "治疗效果+15%"),
    115: ("渴战护手", GLOVES, 6, "每10秒攻击提高2%，最多叠加10层"),
    116: ("奔雷剑", WEAPON, 4, "普通攻击有15%几率造成50%攻击的闪电伤害并获得5点能量"),
    117: ("巨魔之心", TRINKET, 5, "每5秒额外恢复6%生命"),
    118: ("破晓剑", WEAPON, 5, "普通攻击有15%几率造成50%攻击的神圣伤害并恢复等量生命"),
    119: ("烈焰荆棘", CHEST, 6, "防御+10%，受到攻击时对敌人造成10%攻击的火焰伤害"),
}

# id: name, slot
VIP_GIFTS = {1000: ("贵宾护符", TRINKET), 1001: ("贵宾之剑", WEAPON)}

LIGHT_SET = (GLOVES, BELT, BOOTS)
HEAVY_SET = (GLOVES, HELM, SHOULDERS, CHEST, BELT, BOOTS)

# id: name, tier, slots, {equipment skill: what it does}
SETS = {
    1: ("夜行者", 2, LIGHT_SET, {20001: "普通攻击附带15%黑暗伤害", 20002: "受到的伤害降低2%"}),
    2: ("巡林客", 3, (HELM, SHOULDERS, CHEST), {20003: "生命+8%", 20004: "闪避+3%"}),
    3: ("余烬", 4, HEAVY_SET, {20005: "每5秒额外恢复4%生命", 20006: "火焰抗性+60，生命+10%",
                             20007: "普通攻击附带20%火焰伤害"}),
    4: ("神谕", 5, HEAVY_SET, {20026: "治疗效果+30%", 20027: "受到的伤害降低8%", 20028: "黑暗和毒素伤害+35%"}),
    5: ("猩红", 6, HEAVY_SET, {20033: "攻击+7%", 20034: "吸血+7%",
                             20032: "暴击后暴击伤害提高5%，持续5秒，最多叠加20层"}),
    6: ("磐石", 6, HEAVY_SET, {20023: "格挡+8%", 20024: "受到的伤害降低5%", 20025: "格挡时恢复5点能量和1%生命"}),
    7: ("征服者", 6, HEAVY_SET, {20017: "重击消耗降低5点", 20018: "所有伤害+20%",
                              20019: "重击使其他技能冷却缩短1秒"}),
    8: ("冥府", 6, HEAVY_SET, {20014: "召唤骷髅时多召唤一只", 20015: "黑暗伤害+50%",
                             20016: "骷髅和魔龙的生命翻倍，腐蚀术和虚弱诅咒的持续时间延长一半"}),
    9: ("圣裁", 6, HEAVY_SET, {20010: "审判命中时留下圣光烙印，持续5秒", 20008: "审判有20%几率重置圣光术",
                             20009: "神圣伤害+50%"}),
    10: ("无声", 6, HEAVY_SET, {20011: "暴击+5%", 20012: "刺击暴击时获得10点能量",
                              20013: "刺击暴击时恢复伤害一半的生命"}),
    11: ("荒野", 6, HEAVY_SET, {20020: "治疗宠物每次额外恢复宠物3%生命", 20021: "所有伤害+20%", 20022: "暴击+7%"}),
    12: ("星界", 6, HEAVY_SET, {20030: "普通攻击暴击时获得1%生命的护盾", 20031: "暴击+5%，护盾吸收量翻倍",
                              20029: "暴击后所有伤害提高5%，持续5秒，最多叠加10层"}),
}
FAMILY_SETS = {GUARDIAN: 6, WARRIOR: 7, WARLOCK: 8, PALADIN: 9, ASSASSIN: 10, HUNTER: 11, MAGE: 12}
# pieces in the set: pieces worn for each bonus
PIECES_NEEDED = {3: (2, 3), 6: (2, 4, 6)}


def common_id(tier, slot):
    return (tier - 1) * len(SLOTS) + slot


def fine_id(tier, slot):
    return FINE_ID_OFFSET + common_id(tier, slot)


def common_ids(tier):
    return [common_id(tier, slot) for slot in SLOTS]


def fine_ids(tier):
    return [fine_id(tier, slot) for slot in SLOTS]


def set_ids(set_id):
    return [10000 + 10 * set_id + slot for slot in SETS[set_id][2]]


def _item(name, slot, tier, grade, **optional):
    _, weights, (special, value, growth) = SLOTS[slot]
    quality, max_quality, strength = grade
    lines = [{"type": stat, "num": weight * tier * strength // 100,
              "lv_num": max(1, weight * (tier + 2) * strength // 800)} for stat, weight in weights.items()]
    specials = None if grade is COMMON else [{"type": special, "num": value, "lv_num": growth}]
    return record(name=name, ico=f"Equip/{slot}_{tier}", type=slot, quality=quality, max_quality=max_quality,
                  money=20 * tier * quality, attribute=lines, special=specials, **optional)


def plain_items():
    table = {}
    for tier, (common, fine) in TIERS.items():
        for slot, (noun, _, _) in SLOTS.items():
            table[common_id(tier, slot)] = _item(common + noun, slot, tier, COMMON)
            table[fine_id(tier, slot)] = _item(fine + noun, slot, tier, FINE if tier < FIRST_RARE_TIER else RARE)
    for item, (name, slot, tier, describe) in UNIQUES.items():
        table[item] = _item(name, slot, tier, UNIQUE, describe=describe, is_skill=1)
    for item, (name, slot) in VIP_GIFTS.items():
        table[item] = _item(name, slot, 4, UNIQUE, describe="等级随到达的最远关卡成长")
    return dict(sorted(table.items()))


def sets():
    return {
        set_id: {
            "name": name + "套装",
            "equip": {item: _item(name + SLOTS[slot][0], slot, tier, SET)
                      for item, slot in zip(set_ids(set_id), slots)},
            "lv": [{"num": pieces, "describe": describe, "id": skill}
                   for pieces, (skill, describe) in zip(PIECES_NEEDED[len(slots)], bonuses.items())],
        }
        for set_id, (name, tier, slots, bonuses) in SETS.items()
    }


def set_index():
    return {item: set_id for set_id in SETS for item in set_ids(set_id)}


def name_of(item):
    return plain_items()[item]["name"]
