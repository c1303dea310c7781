"""Icons of skills, items, potions, equipment and artifacts. Symbol and colour follow from the name."""

from art import symbols as s
from art.canvas import BONE, GOLD, STEEL, WOOD, Art, Canvas, by_keyword, darker, faded, lighter
from art.interface import cut_gem

SIDE = 64
COLUMNS = 16
RED, ORANGE, GREEN, BLUE, ICE, PURPLE = "#e04a55", "#f08438", "#63bd55", "#4a86e8", "#8fd6f5", "#a070e0"
# For names that suggest no colour.
ANY_COLORS = (ORANGE, GREEN, BLUE, PURPLE, "#e57fb0", "#4cc2b0", GOLD)

SLOTS = (s.glove, s.helmet, s.pauldron, s.sword, s.armour, s.shield, s.belt, s.boot, s.amulet)
TIERS = ("#a58a6a", "#cf8b45", STEEL, "#62b0ea", PURPLE, "#f0584a")
POTION_GRADES = {"初级": 1, "中级": 2, "高级": 3, "专家": 4, "大师": 5}

COLORS = {
    "红 血 生命": RED,
    "火 炎 焰 燃 熔 凤凰 怒 力量 攻击": ORANGE,
    "冰 霜 寒 冬 雪 冷": ICE,
    "蓝 能量 法力 奥术 月 星 泪 泉 秘银": BLUE,
    "绿 毒 蚀 治疗 愈 树 草 藻": GREEN,
    "暗 影 夜 亡 魂 咒 魔 骷髅 幽 黑": PURPLE,
    "圣 光 雷 电 金 祝福 审判 神": GOLD,
    "铁 银 石 盾 甲 刃 剑 击": STEEL,
    "木 箱 皮": WOOD,
    "牙 骨": BONE,
}
SKILL_SYMBOLS = {
    "盾 甲 护 守 挡 壁 防": s.shield,
    "箭 射 弓 矢": s.arrow,
    "治疗 愈 救 生命 复苏 再生": s.cross,
    "火 炎 焰 燃": s.flame,
    "冰 霜 寒 冬 雪": s.snowflake,
    "雷 电 风暴": s.lightning,
    "血 毒": s.drop,
    "亡 骷髅 魂 咒 骨 死": s.skull,
    "宠 兽 驯 野 爪 龙": s.paw,
    "击 刃 斩 杀 剑 刺 武器 袭": s.sword,
    "圣 光 神 祝福": s.sun,
}
ITEM_SYMBOLS = {
    "宝石": cut_gem,
    "酒": s.flask,
    "果": s.orb,
    "花": s.flower,
    "草 藻 菇 羽 种": s.leaf,
    "矿 石": s.rock,
    "尘 祝福": s.sparkle,
    "项链 徽 铃": s.amulet,
    "页 信 典 旗": s.scroll,
    "箱 木": s.crate,
    "牙 针 角": s.fang,
    "头骨": s.skull,
    "盾": s.shield,
    "杯 盆 圣": s.cup,
    "泪 泉": s.drop,
    "披风 皮": s.armour,
    "冠": s.crown,
    "锤": s.hammer,
}


def _color(name, index):
    return by_keyword(name, COLORS, ANY_COLORS[index % len(ANY_COLORS)])


def _caption(canvas, words):
    canvas.text(SIDE / 2, 52, words, min(17, 60 // max(len(words), 1)))


def _skill(index, name):
    canvas, color = Canvas(SIDE), _color(name, index)
    canvas.box(0, 0, SIDE, SIDE, darker(color, 0.2), 9, ink=False)
    canvas.box(2, 2, SIDE - 2, SIDE - 2, darker(color, 0.62), 7, ink=False)
    by_keyword(name, SKILL_SYMBOLS, s.sparkle)(canvas, lighter(color, 0.15))
    _caption(canvas, name[-5:])
    return canvas.finish()


def _item(index, name):
    canvas = Canvas(SIDE)
    symbol = by_keyword(name, ITEM_SYMBOLS, s.orb)
    symbol(canvas, _color(name, index))
    # A gem's colour says what it is, so its caption gives the grade: the words before "的".
    grade, _, kind = name.rpartition("的")
    _caption(canvas, grade if symbol is cut_gem and grade else kind[-5:])
    return canvas.finish()


def _potion(index, name):
    canvas = Canvas(SIDE)
    effect = name.rpartition("级")[2][:2]
    s.flask(canvas, _color(effect, sum(map(ord, effect)) or index))
    for pip in range(by_keyword(name, POTION_GRADES, 0)):
        canvas.disc(6, 6 + 7.5 * pip, 2.5, GOLD)
    _caption(canvas, effect)
    return canvas.finish()


def _plain(symbol, color):
    canvas = Canvas(SIDE)
    symbol(canvas, color)
    return canvas.finish()


def _item_or_potion(index, name):
    return (_potion if "药" in name or "剂" in name else _item)(index, name)


def _sheet(path, count, paint, names):
    count = max(count, *(int(icon) + 1 for icon in names))
    return Art.sheet(path, [paint(index, names.get(str(index), "")) for index in range(count)], COLUMNS)


def draw(tables):
    yield _sheet("Bg/ico", 320, _skill, tables.skills)
    yield _sheet("Bg/b1", 128, _item_or_potion, tables.items)
    yield _sheet("Bg/yj", 64, _potion, tables.potions)
    for icon, name in tables.artifacts.items():
        yield Art(f"Bg/Artifact/{icon}", _item(int(icon), name))
    for slot, symbol in enumerate(SLOTS, 1):
        yield Art(f"Bg/Equip/{slot}", faded(_plain(symbol, "#8d93a8").convert("LA").convert("RGBA"), 0.35))
        for tier, color in enumerate(TIERS, 1):
            yield Art(f"Equip/{slot}_{tier}", _plain(symbol, color))
