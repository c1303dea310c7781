"""Mercenaries and the skills they cast on their own."""

from .common import FIRE, HOLY, PHYSICAL
from .skills import skill_record

MELEE, RANGED = 1, 2

# id: name, (attack, defence, life), kind, damage type, starting skill, {skill: strengthening total needed}
MERCENARIES = {
    1: ("克罗", (12, 14, 70), MELEE, PHYSICAL, 1016, {2: 30, 1001: 100, 8: 250, 5: 450, 7: 700}),
    2: ("艾露莎", (45, 30, 260), RANGED, HOLY, 250, {251: 100, 253: 250, 252: 450, 256: 700, 254: 1000}),
    3: ("赛琳", (90, 40, 320), RANGED, FIRE, 220, {255: 100, 223: 250, 215: 450, 216: 700, 225: 1000}),
}

# When a mercenary casts.
ALWAYS, IN_CONTACT, IN_RANGE, SELF_HURT, ALLY_HURT, WHOLE_PARTY = range(1, 7)

# skill: gold a level, cast condition, the life percentage that counts as hurt
SKILLS = {
    2: (500, ALWAYS, 0),
    5: (3000, IN_CONTACT, 0),
    7: (5000, IN_CONTACT, 0),
    8: (2000, ALWAYS, 0),
    215: (6000, IN_RANGE, 0),
    216: (8000, ALWAYS, 0),
    220: (3000, IN_RANGE, 0),
    223: (5000, ALWAYS, 0),
    225: (10000, IN_RANGE, 0),
    250: (2000, ALLY_HURT, 70),
    251: (3000, ALLY_HURT, 90),
    252: (5000, WHOLE_PARTY, 0),
    253: (4000, ALWAYS, 0),
    254: (20000, ALLY_HURT, 20),
    255: (4000, ALWAYS, 0),
    256: (8000, ALWAYS, 0),
    1001: (1000, SELF_HURT, 50),
    1016: (300, IN_CONTACT, 0),
}

HERO_ONLY_KEYS = ("neng", "up_num", "masonry")


def mercenaries():
    return {mercenary: {"name": name, "att": att, "def": defence, "life": life, "type": kind, "att_type": damage,
                        "skill": {first_skill: 1}, "up_skill": later_skills}
            for mercenary, (name, (att, defence, life), kind, damage, first_skill, later_skills)
            in MERCENARIES.items()}


def _skill(skill, gold, condition, life):
    keys = {key: value for key, value in skill_record(skill).items() if key not in HERO_ONLY_KEYS}
    cooldown = keys.pop("cooling_time")
    return keys | {"max_time": cooldown, "money": gold, "target": condition, "life": life}


def mercenary_skills():
    return {skill: _skill(skill, *row) for skill, row in SKILLS.items()}
