"""The main quest chain, the rift challenges, and the pieces that every quest is built from."""

from . import equipment, items
from .common import ARENA, CHEST, TRINKET, VOID, WEAPON, record, span
from .equipment import common_id, fine_id, fine_ids

DUNGEON_BOSSES, ANY_MONSTER = 1, 2


def reach(total):
    """Goal: a strengthening total."""
    return {"type": 3, "num": total}


def bring(goods, source=None, chance=None):
    """Goal: hand in goods, which `source` drops with `chance` percent while the quest is active."""
    return record(type=2, num=goods, task_enemy_type=source, task_enemy_per=chance)


def defeat(boss, level, background=ARENA):
    """Goal: a boss run."""
    return bring({}) | {"boss_id": boss, "boss_lv": level, "boss_map": background}


def gear(item, level, quality):
    return {"reward": equipment.name_of(item), "reward_type": 1, "reward_id": item, "lv": level, "qu": quality}


def goods(item, count):
    return {"reward": f"{items.name_of(item)}X{count}", "reward_type": 2, "reward_id": item, "reward_num": count}


def quest(name, describe, goal, prize, money=None, exp=None, ln_exp=None):
    amounts = {"金币": money, "经验": exp, "好感度": ln_exp}
    texts = [prize["reward"]] + [f"{label}{amount}" for label, amount in amounts.items() if amount]
    return (record(name=name, describe=describe) | goal | prize
            | record(reward=" ".join(texts), money=money, exp=exp, ln_exp=ln_exp))


def challenge(name, describe, boss_run, **prize):
    """A boss run that is started directly and never stands in the quest list."""
    return record(name=name, describe=describe) | boss_run | {"type": 4} | prize


# Each quest opens the next. The monsters of enemies.QUEST_DROPS name these by id.
MAIN_CHAIN = {
    100: quest("初出茅庐", "击败怪物获得经验，在角色面板把强化等级提升到5级。", reach(5),
               gear(common_id(1, WEAPON), 1, 2), 100, 100),
    101: quest("狼患", "黑暗森林的灰狼越来越多，带10颗獠牙回来作为凭证。", bring({70: 10}),
               gear(common_id(1, CHEST), 2, 2), 200, 200),
    102: quest("磨砺", "狼王不会善罢甘休，先把强化等级提升到50级。", reach(50), goods(items.SKILL_STONE, 2), 300, 400),
    103: quest("黑鬃狼王", "狼群的首领现身了，去终结这场狼患。", defeat(47, 18, 1), gear(fine_id(1, TRINKET), 5, 3), 600, 800),
    104: quest("重建家园", "城镇百废待兴，送些石矿和木材过去。", bring({items.STONE: 30, items.WOOD: 30}),
               goods(items.ORE[0], 100), 1000, 1000),
    105: quest("沙漠之毒", "炼金师需要哈拉沙漠毒蝎的尾针来配制解药。", bring({71: 30}), goods(items.SKILL_STONE, 2), 1500, 2500),
    106: quest("沙海巨虫", "吞没商队的怪物就藏在沙丘之下。", defeat(48, 50, 2), gear(fine_id(2, WEAPON), 11, 4), 2500, 5000),
    107: quest("深入地下", "地下城的首领们带着徽记，夺3枚回来。", bring({76: 3}, DUNGEON_BOSSES, 90),
               goods(items.SKILL_STONE, 4), 4000, 8000),
    108: quest("雷羽", "雷霆高地鹰身人的羽毛是上好的附魔材料。", bring({72: 50}), goods(items.ESSENCE[2], 6), 6000, 12000),
    109: quest("百炼成钢", "北方的严寒只接纳强者，把强化等级提升到600级。", reach(600), gear(fine_id(3, CHEST), 19, 4), 8000, 20000),
    110: quest("过冬", "为城里的孩子们准备一些极北之地的雪狼皮。", bring({73: 80}), goods(items.SKILL_STONE, 6), 12000, 30000),
    111: quest("传奇之路", "熔岩之地在等着你，把强化等级提升到1500级。", reach(1500), gear(117, 30, 5), 50000, 80000),
}

# The game sets a rift boss's level from the hero's progress. id: name, boss, equipment, one of which is won
RIFTS = {
    2001: ("虚空裂隙", 57, fine_ids(2)),
    2002: ("寒冰裂隙", 58, fine_ids(2) + fine_ids(3)),
    2003: ("烈焰裂隙", 59, fine_ids(3) + span(108, 112)),
}


def quests():
    table = {number: row | record(next_id=number + 1 if number + 1 in MAIN_CHAIN else None)
             for number, row in MAIN_CHAIN.items()}
    for number, (name, boss, prizes) in RIFTS.items():
        table[number] = challenge(name, "击败裂隙另一端的守卫。", defeat(boss, 1, VOID), reward="随机装备", equips=prizes)
    return table
