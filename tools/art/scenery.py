"""The four scrolling layers of each battle map, and the backdrop of the menus."""

import math
from random import Random
from typing import Callable, NamedTuple

from art.canvas import WHITE, Art, Canvas, darker, lighter, mix

WIDTH = 720
HEIGHT = 640
HORIZON = HEIGHT - 220


def _pine(canvas, x, y, size, color):
    canvas.box(x - size * 0.04, y - size * 0.3, x + size * 0.04, y, darker(color))
    for tier in range(3):
        base, half = y - size * (0.18 + 0.22 * tier), size * (0.27 - 0.06 * tier)
        canvas.shape([(x - half, base), (x + half, base), (x, base - size * 0.38)], lighter(color, 0.04 * tier))


def _tree(canvas, x, y, size, color):
    canvas.line([(x, y), (x, y - size * 0.5)], size * 0.08, "#6b4a32")
    for dx, dy, light in ((-0.15, 0.5, 0), (0.16, 0.52, 0), (0, 0.66, 0.1)):
        canvas.disc(x + dx * size, y - dy * size, size * 0.2, lighter(color, light))


def _cactus(canvas, x, y, size, _):
    color = "#5f8f4e"
    canvas.line([(x, y), (x, y - size * 0.6)], size * 0.11, color)
    for side, rise in ((-1, 0.25), (1, 0.33)):
        elbow = x + side * size * 0.15
        path = [(x, y - size * rise), (elbow, y - size * rise), (elbow, y - size * (rise + 0.17))]
        canvas.line(path, size * 0.08, color)


def _spire(canvas, x, y, size, color):
    tip = (x + size * 0.05, y - size * 0.85)
    canvas.shape([(x - size * 0.2, y), (x - size * 0.12, y - size * 0.55), tip, (x + size * 0.2, y)], color)
    canvas.shape([(x + size * 0.03, y), tip, (x + size * 0.2, y)], lighter(color, 0.15))


def _grave(canvas, x, y, size, color):
    canvas.line([(x, y), (x, y - size * 0.55)], size * 0.07, color)
    canvas.line([(x - size * 0.12, y - size * 0.42), (x + size * 0.12, y - size * 0.42)], size * 0.07, color)
    canvas.box(x + size * 0.2, y - size * 0.33, x + size * 0.42, y + size * 0.1, lighter(color, 0.1), size * 0.1)


def _column(canvas, x, y, size, color):
    canvas.box(x - 14, y - size, x + 14, y, color)
    canvas.box(x + 5, y - size, x + 14, y, darker(color, 0.12))
    canvas.box(x - 22, y - size - 12, x + 22, y - size, lighter(color), 3)


class Map(NamedTuple):
    zenith: str
    haze: str
    hills: str
    props: str
    ground: str
    prop: Callable
    # The sun or moon.
    orb: str
    night: bool = False
    peaks: bool = False


MAPS = (
    Map("#12263a", "#4f8578", "#27524f", "#173b33", "#3d5c3a", _pine, "#e8f1d4", night=True),
    Map("#5aa9dd", "#fbe3b0", "#dba868", "#c48f52", "#dcb877", _cactus, "#fff6cf"),
    Map("#2c3050", "#9a93b5", "#565578", "#403f5c", "#6b6a5e", _spire, "#d9d4f5", peaks=True),
    Map("#5f93c9", "#e3f1fa", "#9dbfdc", "#4f7f92", "#cfe0ee", _pine, WHITE, peaks=True),
    Map("#4a9fe0", "#d3eff5", "#7dbb8a", "#4a9650", "#78ad52", _tree, "#fff3b8"),
    Map("#240d14", "#d1532a", "#5e1f1e", "#33171a", "#4d2e2a", _spire, "#ffb25e", peaks=True),
    Map("#12121f", "#4c5866", "#2d3442", "#5c6472", "#42434d", _grave, "#c9e3cf", night=True),
    Map("#0d0821", "#66349a", "#33205e", "#7d52c4", "#352a55", _spire, "#e79bf5", night=True, peaks=True),
    Map("#3f86dc", "#ffeccb", "#f4f3fa", "#e3d7bd", "#c2b08c", _column, "#fffbe0"),
)


def _scatter(chance, count):
    """Evenly spread places with a random amount each, repeated to both sides so that the layer tiles."""
    for index in range(count):
        x, amount = (index + chance.random() * 0.7) * WIDTH / count, chance.random()
        for shift in (-WIDTH, 0, WIDTH):
            yield x + shift, amount


def _ridge(canvas, chance, level, height, color, peaks, bottom):
    def wave(turn):
        return abs(turn % 1 * 4 - 2) - 1 if peaks else math.sin(turn * math.tau)

    waves = [(cycles, share, chance.random()) for cycles, share in ((2, 0.6), (3, 0.3), (7, 0.14 if peaks else 0.04))]
    top = [
        (x, level + height * sum(share * wave(cycles * x / WIDTH + phase) for cycles, share, phase in waves))
        for x in range(0, WIDTH + 1, 2)
    ]
    canvas.shape([*top, (WIDTH, bottom), (0, bottom)], color)


def _stars(canvas, chance, count, depth):
    for x, amount in _scatter(chance, count):
        canvas.disc(x, amount * depth, 1 + amount * 97 % 1, "#d5d9f0")


def _sky(canvas, chance, look):
    canvas.gradient(0, HORIZON, look.zenith, look.haze)
    canvas.box(0, HORIZON, WIDTH, HEIGHT, look.haze)
    if look.night:
        _stars(canvas, chance, 50, 240)
    canvas.disc(540, 150, 40, look.orb)
    if not look.night:
        for x, amount in _scatter(chance, 4):
            y, color = 70 + amount * 130, lighter(mix(look.zenith, look.haze, 0.6), 0.1 if look.peaks else 0.6)
            canvas.box(x - 60, y, x + 60, y + 22, color, 10)
            canvas.disc(x - 14, y, 20, color)
            canvas.disc(x + 16, y + 4, 15, color)


def _far(canvas, chance, look):
    _ridge(canvas, chance, 290, 75 if look.peaks else 35, mix(look.hills, look.haze, 0.45), look.peaks, HORIZON)
    _ridge(canvas, chance, 345, 40 if look.peaks else 25, look.hills, look.peaks, HORIZON)


def _near(canvas, chance, look):
    for x, amount in _scatter(chance, 6):
        look.prop(canvas, x, HORIZON, 110 + amount * 80, look.props)
    _ridge(canvas, chance, HORIZON - 16, 10, mix(look.props, look.ground, 0.4), False, HORIZON)


def _ground(canvas, chance, look):
    canvas.gradient(HORIZON, HEIGHT, look.ground, darker(look.ground, 0.35))
    canvas.box(0, HORIZON, WIDTH, HORIZON + 5, lighter(look.ground, 0.15))
    road = mix(look.ground, "#d8c49a", 0.25)
    _ridge(canvas, chance, HORIZON + 55, 6, road, False, HORIZON + 125)
    _ridge(canvas, chance, HORIZON + 122, 6, darker(look.ground, 0.22), False, HORIZON + 140)
    for x, amount in _scatter(chance, 36):
        y = HORIZON + 16 + amount * 195
        canvas.oval(x, y, 4 + amount * 7, 2 + amount * 2.5, darker(road, 0.15 + amount * 0.25))


def _title():
    canvas, chance = Canvas(WIDTH, 1280, ink=0), Random(0)
    canvas.gradient(0, 520, "#141432", "#5b3a75")
    canvas.gradient(520, 900, "#5b3a75", "#f59a62")
    _stars(canvas, chance, 90, 480)
    canvas.disc(250, 770, 85, "#ffd9a0")
    _ridge(canvas, chance, 800, 85, "#7a4a78", True, 1280)
    _ridge(canvas, chance, 900, 45, "#4d3463", False, 1280)
    castle = "#33264d"
    canvas.box(470, 850, 610, 1030, castle)
    for x, top in ((470, 810), (540, 750), (610, 810)):
        canvas.box(x - 20, top, x + 20, 1030, castle)
        canvas.shape([(x - 28, top), (x + 28, top), (x, top - 58)], castle)
        canvas.box(x - 4, top + 20, x + 4, top + 38, "#ffd27a", 3)
    _ridge(canvas, chance, 985, 30, castle, False, 1280)
    for x, amount in _scatter(chance, 9):
        _pine(canvas, x, 1170, 130 + amount * 110, "#1c1833")
    _ridge(canvas, chance, 1140, 18, "#161329", False, 1280)
    return Art("Ui/title", canvas.finish(), exact=True)


def draw():
    yield _title()
    for number, look in enumerate(MAPS, 1):
        for layer, paint in enumerate((_sky, _far, _near, _ground), 1):
            canvas = Canvas(WIDTH, HEIGHT, ink=0)
            paint(canvas, Random(number * 10 + layer), look)
            yield Art(f"Bg/Map/{number}_{layer}", canvas.finish(), exact=True)
