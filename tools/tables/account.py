"""Lasting bonuses: stunts, talents, artifacts and achievements."""

from .common import (ALCHEMY, ASSASSIN, ENCHANTING, FAMILY_NAMES, FORGING, GEM_CUTTING, GUARDIAN, HUNTER, MAGE,
                     PALADIN, PROFESSION_NAMES, WARLOCK, WARRIOR, record)

# id: name, description
STUNTS = {
    1: ("嗜血", "吸血+3%"),
    2: ("鹰眼", "暴击+5%"),
    3: ("铁骨", "受到的伤害降低6%"),
    4: ("意志", "受到的负面效果时间缩短20%"),
    5: ("专注", "自己施加的效果时间延长15%"),
    6: ("灵巧", "闪避+3%"),
    7: ("招架", "格挡+5%"),
    8: ("冥想", "每5秒额外恢复2点能量"),
    9: ("财迷", "获得的金币+20%"),
    10: ("好学", "获得的经验+10%"),
    11: ("药罐", "药剂效果+15%"),
    12: ("仁心", "治疗效果+30%"),
}

# The talent grid, row by row. (talent levels needed, diamonds a level):
#     {id: name, description, value a level, highest level}
TALENT_ROWS = {
    (0, 100): {
        1: ("力量", "攻击提高A%", 1, 10),
        2: ("坚韧", "防御提高A%", 1, 10),
        3: ("体魄", "生命提高A%", 1, 10),
    },
    (5, 150): {
        4: ("格挡", "格挡提高A%", 1, 5),
        5: ("闪避", "闪避提高A%", 1, 5),
        6: ("暴击", "暴击提高A%", 1, 5),
        7: ("蓄能", "能量上限提高A点", 10, 5),
    },
    (15, 200): {
        8: ("豪饮", "药水冷却缩短A秒", 5, 5),
        9: ("重创", "暴击伤害提高A%", 4, 5),
        10: ("回能", "每5秒额外恢复A点能量", 1, 3),
        11: ("再生", "每5秒恢复A%生命", 1, 3),
    },
    (25, 300): {
        12: ("砍价", "商店的金币价格降低A%", 3, 5),
        13: ("悟性", "获得的经验提高A%", 2, 10),
        15: ("减伤", "受到的伤害降低A%", 1, 5),
        16: ("增伤", "所有伤害提高A%", 1, 10),
    },
    (40, 500): {
        18: ("节能", "技能消耗降低A点", 1, 3),
        20: ("护盾", "每5秒获得A%生命的护盾", 1, 3),
        22: ("休整", "离线收益的上限增加A小时", 5, 3),
        23: ("强韧", "韧性提高A", 5, 4),
    },
    (60, 1000): {
        14: ("博学", "可多携带A个公共技能", 1, 2),
        17: ("涅槃", "每场战斗可满状态复活一次", 1, 1),
        19: ("绝境", "生命低于30%时暴击和格挡提高20%，持续20秒，冷却120秒", 1, 1),
        24: ("兼修", "可多学习A个其他职业的技能", 1, 2),
    },
}

# The list shows value x level, so the growth per level equals the value.
# id: name, description, value, highest level, where it comes from when not from fragments
ARTIFACTS = {
    1: ("先王之盾", "格挡提高A%", 1, 5, None),
    2: ("黎明圣杯", "神圣伤害提高A%", 4, 5, None),
    3: ("战神号角", "攻击提高A%", 2, 5, None),
    4: ("永夜魔典", "黑暗伤害提高A%", 4, 5, None),
    5: ("世界树之种", "生命提高A%", 3, 5, None),
    6: ("猎神之眼", "暴击提高A%", 1, 5, None),
    7: ("贤者之石", "获得的经验提高A%", 4, 5, None),
    8: ("女神之泪", "治疗效果提高A%", 4, 5, None),
    9: ("不老泉", "每5秒恢复A%生命", 1, 3, None),
    10: ("血族圣器", "吸血提高A%", 1, 5, None),
    11: ("龙鳞披风", "受到的伤害降低A%", 1, 5, None),
    12: ("蛇神之牙", "毒素伤害提高A%", 4, 5, "礼包获得"),
    13: ("生命之铃", "普通攻击有A%几率恢复10%生命", 1, 5, "礼包获得"),
    100: ("赛琳的祝福", "每5秒额外恢复A点能量", 3, 1, "旅行商人好感度满级获得"),
    101: ("聚宝盆", "击杀获得的材料变为3倍，攻击、防御和生命提高A%", 5, 1, "礼包获得"),
    102: ("智慧王冠", "获得的经验翻倍，攻击、防御和生命提高A%", 5, 1, "礼包获得"),
    103: ("神匠之锤", "强化和突破的成功率提高50%，攻击、防御和生命提高A%", 5, 1, "礼包获得"),
}

# family: reward
FAMILY_ACHIEVEMENTS = {GUARDIAN: "防御+3%", WARRIOR: "生命+3%", WARLOCK: "攻击+3%", PALADIN: "防御+3%",
                       ASSASSIN: "攻击+3%", HUNTER: "生命+3%", MAGE: "一份荣誉"}
# profession: reward
PROFESSION_ACHIEVEMENTS = {ALCHEMY: "药剂效果+2%", ENCHANTING: "每5秒额外恢复1点能量", GEM_CUTTING: "防御+2%",
                           FORGING: "生命+2%"}
PROFESSION_ACHIEVEMENT_OFFSET = 6
KILLS, ADS = "累计击杀{}只怪物", "累计领取{}次广告奖励或进入副本"
# id: name, description, target, reward
COUNTER_ACHIEVEMENTS = {
    12: ("初露锋芒", KILLS, 2000, "生命+1%"),
    13: ("身经百战", KILLS, 5000, "生命+2%"),
    14: ("万夫莫敌", KILLS, 10000, "生命+3%"),
    15: ("怪物克星", KILLS, 50000, "生命+3%"),
    16: ("常客", ADS, 100, "攻击+1%"),
    17: ("熟客", ADS, 300, "攻击+2%"),
    18: ("贵客", ADS, 600, "攻击+2%"),
    19: ("座上宾", ADS, 1000, "攻击+3%"),
}


def stunts():
    return {stunt: record(name=name, describe=describe) for stunt, (name, describe) in STUNTS.items()}


def talents():
    return {talent: record(name=name, describe=describe, num=value, max_lv=top, lv_num=needed, masonry=price)
            for (needed, price), row in TALENT_ROWS.items()
            for talent, (name, describe, value, top) in row.items()}


def talent_rows():
    return {number: list(row) for number, row in enumerate(TALENT_ROWS.values(), 1)}


def artifacts():
    return {artifact: record(name=name, describe=describe, ico=str(artifact), num=value, num_lv=value, max_lv=top,
                             special=source)
            for artifact, (name, describe, value, top, source) in ARTIFACTS.items()}


def achievements():
    rows = dict(COUNTER_ACHIEVEMENTS)
    for family, reward in FAMILY_ACHIEVEMENTS.items():
        name = FAMILY_NAMES[family]
        rows[family] = ("传奇" + name, f"以{name}系职业击败恶魔古力德", 1, reward)
    for profession, reward in PROFESSION_ACHIEVEMENTS.items():
        name = PROFESSION_NAMES[profession]
        rows[profession + PROFESSION_ACHIEVEMENT_OFFSET] = (name + "大师", f"向导师购买大师级{name}的课程", 1, reward)
    return {achievement: record(name=name, describe=describe.format(target), reward=reward, num=str(target))
            for achievement, (name, describe, target, reward) in sorted(rows.items())}
