"""The seven mentors in town: their talk, career trials, relic quests and the challenge ladder."""

from . import careers, items
from .careers import TRIAL_DEPTH, family_careers
from .common import ASSASSIN, GUARDIAN, HUNTER, MAGE, PALADIN, WARLOCK, WARRIOR, record
from .quests import challenge, defeat, gear, quest

# The game offers the assassins' relic quest in place of a mentor's service, so their mentor has no service.
# id: family, greeting, talk for anyone, talk for the family
MENTORS = {
    1: (GUARDIAN, "我是城防队长巴顿。只要我还站着，城门就不会倒。",
        ["怪物总是先攻击佣兵和召唤物。", "防御再高，也挡不住全部的伤害。"], "盾牌不只是用来挨打的。"),
    2: (WARRIOR, "叫我葛妲就好。砍了半辈子人，现在改行砸宝石。",
        ["三颗宝石能合成一颗更好的。", "每件装备能镶三颗宝石，别浪费了。"], "最好的防御，就是让敌人先倒下。"),
    3: (WARLOCK, "我是公会的泰罗。想找帮手，活的死的我都有门路。",
        ["佣兵倒下后，歇一分钟就能再战。", "多去教会捐些钱，艾露莎会记得你的。"], "黑暗并不可怕，可怕的是还不起的契约。"),
    4: (PALADIN, "愿圣光与你同在，我是骑士长乌瑟琳。",
        ["教会每天都会送出强化石。", "亡灵和血族最怕神圣伤害。"], "信念比铠甲更坚固。"),
    5: (HUNTER, "我是雷克，竞技场归我管。有胆量就来试试。",
        ["赢下挑战，你会得到永久的力量。", "首领的技能，开打前最好先看一看。"], "照顾好你的宠物，它会替你挡下一切。"),
    6: (ASSASSIN, "……你看得见我？叫我影子就行。",
        ["次元裂隙里有好东西，也有要命的东西。", "秘境越深，怪物的花样越多。"], "攒满连击点，再出那一刀。"),
    7: (MAGE, "我是学者梅林娜，各家的本领我都略知一二。",
        ["强化等级过了1000，我可以教你别的职业的技能。", "元素伤害几乎不受防御的影响。"], "能量是法师的第二条命。"),
}
# How the town calls them.
NAMES = {1: "巴顿", 2: "葛妲", 3: "泰罗", 4: "乌瑟琳", 5: "雷克", 6: "影子", 7: "梅林娜"}
TRIAL_HINT = "等你完成三次转职、强化等级超过1200，再来找我接受试炼。"

TRIAL_QUEST_OFFSET, RELIC_QUEST_OFFSET, RELIC_ITEM_OFFSET = 300, 400, 80
TRIAL_BOSS, TRIAL_LEVEL = 49, 130
RELIC_BOSS, RELIC_LEVEL, RELIC_TOTAL, RELIC_GOLD = 50, 170, 1500, 50000

# final career: the unique item its relic quest gives
RELIC_PRIZES = {42: 79, 41: 119, 43: 77, 38: 78, 40: 76, 37: 76, 17: 72, 30: 80, 35: 73, 39: 113, 36: 117, 44: 74,
                49: 96, 51: 98}

LADDER_MENTOR, LADDER_COUNTER, FIRST_LADDER_QUEST = 5, "100", 501
PERMANENT_STATS = {1: "暴击", 2: "暴击伤害", 3: "格挡", 4: "韧性", 5: "闪避"}
# strengthening total needed, boss, its level, the permanent stat won, its amount
LADDER = [(200, 51, 45, 1, 1), (500, 52, 78, 2, 10), (850, 53, 105, 3, 2), (1300, 54, 135, 4, 5),
          (1800, 55, 165, 5, 2), (2500, 56, 190, 1, 3)]


def _trial_id(career):
    return TRIAL_QUEST_OFFSET + careers.successors(career)[0]


def _trial(mentor, career):
    name = careers.name_of(career)
    prize = {"reward": "转职为" + name, "reward_type": 3, "reward_id": career, "task_img": str(mentor),
             "task_text": f"你战胜了自己。从今天起，你就是{name}了。"}
    return quest(name + "的试炼", "击败试炼幻影，证明你配得上这个名号。", defeat(TRIAL_BOSS, TRIAL_LEVEL), prize)


def _relic_quest(mentor, family):
    branches = {}
    for career in family_careers(family, TRIAL_DEPTH):
        prize = gear(RELIC_PRIZES[career], RELIC_LEVEL // 5, 5)
        branches[career] = record(reward=prize["reward"], reward_equip_id=prize["reward_id"], lv=prize["lv"],
                                  qu=prize["qu"])
    goal = defeat(RELIC_BOSS, RELIC_LEVEL) | {"num": {"money": RELIC_GOLD}}
    return quest(items.name_of(RELIC_ITEM_OFFSET + mentor), "备好祭礼，唤醒远古英灵并赢得它的认可。只有最终职业才能继承它的遗物。",
                 goal, {"reward": "传说装备", "reward_branch": branches})


def _ladder_quest(rung, boss, level, stat, amount):
    reward = f"{PERMANENT_STATS[stat]}永久+{amount}%"
    return challenge(f"竞技场第{rung + 1}战", "在竞技场击败对手。", defeat(boss, level), reward=reward, drug_type=stat,
                     drug_num=amount, role=LADDER_COUNTER, task_img=str(LADDER_MENTOR),
                     task_text=f"打得漂亮！这是你应得的：{reward}。")


def quests():
    table = {}
    for mentor, (family, *_) in MENTORS.items():
        for career in family_careers(family, TRIAL_DEPTH):
            table[TRIAL_QUEST_OFFSET + career] = _trial(mentor, career)
        table[RELIC_QUEST_OFFSET + mentor] = _relic_quest(mentor, family)
    for rung, (_, *row) in enumerate(LADDER):
        table[FIRST_LADDER_QUEST + rung] = _ladder_quest(rung, *row)
    return dict(sorted(table.items()))


def career_items():
    return {career: {"id": RELIC_ITEM_OFFSET + mentor, "lv": RELIC_TOTAL}
            for mentor, (family, *_) in MENTORS.items() for career in family_careers(family, TRIAL_DEPTH)}


def _mentor(mentor, family, greeting, gossip, advice):
    offer = "你已经走到了这条路的尽头。接受最后的试炼吧。"
    ladder = [{"lv": total, "task_id": FIRST_LADDER_QUEST + rung} for rung, (total, *_) in enumerate(LADDER)]
    return record(
        work_equip=family, pt1={1: greeting}, pt2=dict(enumerate(gossip, 1)), pt3={1: advice}, pt4={1: TRIAL_HINT},
        zy={career: {"describe": offer, "id": _trial_id(career)} for career in family_careers(family, TRIAL_DEPTH - 1)},
        sq={"describe": "先辈的英灵还在等待继承者。去唤醒它吧。", "id": RELIC_QUEST_OFFSET + mentor},
        sqid=RELIC_ITEM_OFFSET + mentor, task=ladder if mentor == LADDER_MENTOR else None)


def npcs():
    return {mentor: _mentor(mentor, *row) for mentor, row in MENTORS.items()}
