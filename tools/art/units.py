"""Animation sheets and portraits. A sheet has 12 cells: 0-3 walk, 4-7 fight, 8 portrait, 9-11 dying."""

from PIL import Image, ImageOps

from art.bodies import Look, Pose, beast, bird, bug, giant, person, serpent, spirit, watcher
from art.canvas import BONE, Art, Canvas, by_keyword, darker, faded, mix
from tables.careers import TRIAL_DEPTH, careers_of_class, depth_of, family_of
from tables.common import ASSASSIN, GUARDIAN, HUNTER, MAGE, PALADIN, WARLOCK, WARRIOR

CELL = 128
TAN = "#f0c49c"
PALE = "#f3e3e0"

HEROES = (
    Look(person, "#3f78c9", "helmet sword shield", TAN),
    Look(person, "#b5344a", "hair cape dagger", PALE),
    Look(person, "#4a9f58", "hood ears sword", TAN),
    Look(person, "#6f52a8", "skull cape axe", BONE),
)
# A career keeps its class's colour, skin and mark, takes the gear and tint of its family, and
# looks grander the deeper it is in the tree. A novice looks like its class.
CLASS_MARKS = ("", "cape", "ears", "skull")
FAMILY_GEAR = {
    GUARDIAN: ("helmet sword shield", "#8c9bb0"),
    WARRIOR: ("helmet axe", "#c0603a"),
    WARLOCK: ("hood staff", "#5b3a8c"),
    PALADIN: ("halo sword shield", "#e8c860"),
    ASSASSIN: ("hood dagger", "#3a3a4a"),
    HUNTER: ("hair bow", "#5f8a3a"),
    MAGE: ("hat staff", "#d0503a"),
}
HEADGEAR = {"helmet", "hood", "hat", "hair"}
MERCENARIES = (
    Look(person, "#b9772f", "helmet beard axe shield", TAN),
    Look(person, "#e9dfc0", "hood halo staff", TAN),
    Look(person, "#d1523c", "hair hat staff", PALE),
)
TOWNSFOLK = (
    Look(person, "#5c85b8", "helmet beard cape shield", TAN),
    Look(person, "#a83a3a", "hair cape axe", TAN),
    Look(person, "#59407f", "hood skull staff", BONE),
    Look(person, "#dcb654", "hair halo sword", TAN),
    Look(person, "#4f8f4a", "hair ears bow", TAN),
    Look(person, "#454a5e", "hood dagger", PALE),
    Look(person, "#4c63c9", "hat beard staff", TAN),
)
# The summons, by the name of their look.
SUMMONS = {
    "call1": Look(person, "#c9c2b0", "skull sword", BONE),
    "call2": Look(person, "#9096a0", "skull helmet sword shield", BONE),
    "call3": Look(beast, "#5b3a8c", "wings horns"),
    "call4": Look(beast, "#8a6a42", "ears"),
    "call5": Look(beast, "#9a6b42", ""),
    "call6": Look(beast, "#c0603a", "horns"),
    "call7": Look(bird, "#b5344a", ""),
}
UNKNOWN = Look(spirit, "#8d93a8")

# A monster's look follows from the words in its name; the first matching row counts.
MONSTER_BODIES = {
    "龙": (beast, "wings horns"),
    "蝎": (bug, "sting"),
    "蛛": (bug, ""),
    "蛇 虫": (serpent, ""),
    "鹰": (bird, ""),
    "眼 吞噬": (watcher, ""),
    "元素 幽灵 幻影 英灵 女妖": (spirit, ""),
    "牛头": (person, "horns axe"),
    "哥布林 狗头 蜥蜴人 兽人": (person, "ears club"),
    "牛": (beast, "horns"),
    "狼 犬 熊 蜥蜴": (beast, ""),
    "巨人 巨猿 树人 泰坦 魔像 石魔 食人魔": (giant, ""),
    "骷髅": (person, "skull sword shield"),
    "巫妖 法老": (person, "skull crown cape staff"),
    "天使": (person, "wings halo hair sword"),
    "魔神 魔王 领主": (giant, "horns"),
    "魔 鬼": (person, "horns wings dagger"),
    "萨满": (person, "hood beard staff"),
    "王": (person, "crown cape sword"),
    "盗 舞者": (person, "hood dagger"),
}
MONSTER_COLORS = {
    "火 炎 熔": "#e0602f",
    "冰 雪 霜": "#93cdea",
    "雷 风暴": "#7f8fe0",
    "灰 石 骷髅": "#9096a0",
    "沙 木乃伊": "#d1a55a",
    "毒 沼泽 绿 翡翠 哥布林 兽人": "#62a84a",
    "血 恶魔 灭世": "#b5344a",
    "深渊 次元 梦魇 墓 堕落 陨落": "#8655b8",
    "黑": "#535366",
    "幽灵 幻影 英灵": "#7fd1c4",
    "树 牛 熊 狗 鹰": "#9a6b42",
}


def _figure(look, pose):
    canvas = Canvas(CELL)
    look.body(canvas, look, pose)
    return canvas.finish()


def _fallen(figure, degrees, opacity):
    turned = figure.convert("RGBa").rotate(degrees, Image.Resampling.BICUBIC, expand=True).convert("RGBA")
    turned = turned.crop(turned.getbbox())
    turned.thumbnail((CELL, CELL))
    cell = Image.new("RGBA", (CELL, CELL))
    cell.paste(turned, ((CELL - turned.width) // 2, CELL - turned.height))
    return faded(cell, opacity)


def _cells(look):
    poses = [Pose(stride=stride) for stride in (1, 0.2, -1, -0.2)]
    poses += [Pose(0.5, strike) for strike in (-0.4, -1, 1, 0.4)]
    dead = _figure(look, Pose(dead=True))
    dying = [_fallen(dead, degrees, opacity) for degrees, opacity in ((20, 1), (55, 0.8), (90, 0.5))]
    return [_figure(look, pose) for pose in [*poses, Pose()]] + dying


def _career_look(hero_class, career):
    base = HEROES[hero_class - 1]
    if career == 1:
        return base
    gear, tint = FAMILY_GEAR[family_of(career)]
    depth = depth_of(career)
    traits = [*gear.split(), *CLASS_MARKS[hero_class - 1].split(), *(["cape"] if depth >= 2 else [])]
    if depth >= TRIAL_DEPTH:
        traits = [trait for trait in traits if trait not in HEADGEAR] + ["crown"]
    # Careers side by side in the tree still differ a little.
    accent = ("#ffffff", "#000000", "#ff8040", "#4080ff")[career % 4]
    color = mix(mix(base.color, tint, 0.2 + 0.1 * depth), accent, 0.12)
    return Look(person, color, " ".join(dict.fromkeys(traits)), base.skin)


def _monster_look(name):
    body, traits = by_keyword(name, MONSTER_BODIES, (person, "helmet sword shield"))
    # Kindred monsters still differ a little.
    accent = ("#ffffff", "#000000", "#ff8040", "#4080ff")[sum(map(ord, name)) % 4]
    color = mix(by_keyword(name, MONSTER_COLORS, "#b8845a"), accent, 0.12)
    return Look(body, color, traits, BONE if "skull" in traits else "")


def _monster(path, look, name):
    tag = Canvas(CELL)
    tag.text(CELL / 2, 10, name, 15)
    cells = [ImageOps.mirror(cell) for cell in _cells(look)]
    for cell in cells[:8]:
        cell.alpha_composite(tag.finish())
    return Art.sheet(path, cells, 4)


def _portrait(path, look):
    frame = Canvas(CELL, ink=0)
    frame.box(0, 0, CELL, CELL, look.color, 16)
    frame.box(4, 4, CELL - 4, CELL - 4, darker(look.color, 0.55), 12)
    picture = frame.finish()
    picture.alpha_composite(_figure(look, Pose()), (0, 0), (0, 9))
    return Art(path, picture)


def draw(tables):
    for hero_class in range(1, len(HEROES) + 1):
        for career in careers_of_class(hero_class):
            yield Art.sheet(f"User/{hero_class}_{career}", _cells(_career_look(hero_class, career)), 4)
    for name, look in SUMMONS.items():
        yield Art.sheet(f"User/{name}", _cells(look), 4)
    for number, look in enumerate(MERCENARIES, 1):
        yield Art.sheet(f"Mercenary/{number}", _cells(look), 4)
        yield _portrait(f"Bg/Mercenary/{number}", look)
    for number, look in enumerate(TOWNSFOLK, 1):
        yield _portrait(f"Bg/Task/{number}", look)
    for icon, name in tables.monsters.items():
        yield _monster(f"Enemy/{icon}", _monster_look(name), name)
    yield _monster("Unknown", UNKNOWN, "")
