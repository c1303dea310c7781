"""The travelling merchant: her story and her stock."""

from . import recipes
from .common import DIAMONDS, GOLD, record, span
from .items import DRAGON_BLOOD, HERB, LOTUS, ORE, SKILL_STONE, gems
from .quests import ANY_MONSTER, DUNGEON_BOSSES, bring, goods, quest

# What the continue button does after a line.
NEXT_LINE, OPEN_SHOP, OFFER_QUEST, SHOW_MENU = 1, 2, 3, 4

# An account that already knows her starts at the third line. Opening the shop records the meeting.
INTRODUCTION = ["咦，这种地方居然还有客人？", "我叫赛琳，是个走到哪儿卖到哪儿的旅行商人。", "欢迎光临，来看看今天的货吧。"]
# These two end in the menu, because opening the shop would set the story back to its start.
SMALL_TALK = ["今天没什么要麻烦你的，随便看看吧。"]
JOINING = ["和你待久了，我也想亲眼看看那些冒险。", "别小看商人的火球术。以后到公会找我吧！（提示：你现在可以招募佣兵赛琳）"]

QUEST_ID_OFFSET = 200

# strengthening total needed, her lines, the quest
STORY = [
    (30, ["昨晚赶路时我被荆棘划伤了。", "能帮我采些宁神花吗？"],
     quest("商人的伤药", "为赛琳采集宁神花。", bring({HERB[0]: 20}), goods(SKILL_STONE, 1), 500, ln_exp=20)),
    (150, ["我的货车被怪物掀翻了！", "货箱散得到处都是，拜托帮我找回来。"],
     quest("遗失的货物", "从怪物手里夺回赛琳的货箱。", bring({74: 8}, ANY_MONSTER, 20), goods(SKILL_STONE, 2), 2000, ln_exp=40)),
    (400, ["车轴又断了，普通的铁根本撑不住。", "听说雷霆高地出产金矿……"],
     quest("修理货车", "为赛琳带来修车的金矿。", bring({ORE[2]: 30}), goods(SKILL_STONE, 4), ln_exp=80)),
    (800, ["一阵怪风把我的账本吹散了。", "那可是我全部的家当！"],
     quest("飞散的账本", "从怪物身上找回账本残页。", bring({75: 20}, ANY_MONSTER, 10), goods(SKILL_STONE, 6), 10000, ln_exp=120)),
    (1300, ["其实我四处旅行，是在找父亲留下的罗盘。", "有人在秘境首领的宝藏里见过它。"],
     quest("回家的方向", "从地下城或秘境的首领手里夺回星辰罗盘。", bring({77: 1}, DUNGEON_BOSSES, 30), goods(SKILL_STONE, 10),
           30000, ln_exp=200)),
]

STOCK = ORE[1:] + HERB[2:] + [LOTUS, DRAGON_BLOOD] + span(18, 20) + gems(3) + gems(4) + gems(5) + [59]
# potion: price, currency
POTION_OFFERS = {1024: (3000, GOLD), 1036: (30, DIAMONDS), 1037: (20000, GOLD), 1038: (30, DIAMONDS)}


def _lines(texts, ending):
    lines = [record(text=text, num=place, type=NEXT_LINE) for place, text in enumerate(texts, 1)]
    lines[-1].update(num=0, type=ending)
    return lines


def _quest_lines(texts, quest_id, row):
    lines = _lines(texts, OFFER_QUEST)
    lines[-1]["num"] = len(lines)
    return lines + [record(text=row["describe"], num=0, type=SHOW_MENU, task_type=2, task_num=row["num"],
                           task_id=quest_id)]


def chapters():
    table = {1: record(lv_num=0, text=_lines(INTRODUCTION, OPEN_SHOP))}
    for chapter, (total, texts, row) in enumerate(STORY, 2):
        table[chapter] = record(lv_num=total, text=_quest_lines(texts, QUEST_ID_OFFSET + chapter, row))
    table[100] = record(lv_num=0, text=_lines(SMALL_TALK, SHOW_MENU))
    table[101] = record(lv_num=0, text=_lines(JOINING, SHOW_MENU))
    return table


def quests():
    return {QUEST_ID_OFFSET + chapter: row for chapter, (_, _, row) in enumerate(STORY, 2)}


def shop():
    potions = recipes.potions()
    offers = [{"id": potion, **{key: potions[potion][key] for key in ("name", "describe", "ico")},
               "money": price, "pay_type": currency} for potion, (price, currency) in POTION_OFFERS.items()]
    return {1: STOCK, 2: offers}
