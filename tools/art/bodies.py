"""Creatures facing right in a 128 pixel cell, with their feet on its bottom edge."""

from typing import Callable, NamedTuple

from art.canvas import BONE, GOLD, INK, STEEL, WHITE, WOOD, darker, lighter, polar

FLOOR = 121


class Pose(NamedTuple):
    # How far the legs are apart, from -1 to 1.
    stride: float = 0
    # From -1, drawn back, to 1, at the end of a blow.
    strike: float = 0
    dead: bool = False


class Look(NamedTuple):
    body: Callable
    color: str
    # Any of: ears horns hair beard hood hat helmet crown halo wings cape shield skull sting,
    # and one weapon.
    traits: str = ""
    skin: str = ""

    def has(self, trait):
        return trait in self.traits.split()


def _eye(canvas, x, y, pose, radius=3.5):
    if pose.dead:
        for slope in (-3, 3):
            canvas.line([(x - 3, y - slope), (x + 3, y + slope)], 1.8, INK, ink=False)
    else:
        canvas.disc(x, y, radius, WHITE, ink=False)
        canvas.disc(x + radius * 0.3, y, radius * 0.65, INK, ink=False)


def _legs(canvas, hips, y, width, color, pose):
    for index, x in enumerate(hips):
        foot = x + pose.stride * (9 if index % 2 else -9)
        canvas.line([(x, y), (foot, FLOOR), (foot + 3, FLOOR)], width, darker(color, 0.2 if index % 2 else 0.4))


def _wing(canvas, x, y, color, pose):
    lift = 14 * (pose.stride + pose.strike)
    edge = [polar(x, y, reach, lift - angle) for reach, angle in ((46, 25), (33, 45), (46, 58), (30, 75), (38, 92))]
    canvas.shape([(x + 6, y), *edge, (x, y + 10)], color)


def _horns(canvas, x, y, spread):
    for side in (-1, 1):
        root = x + side * spread
        outline = [(root - 4, y + 3), (root + side * 8, y - 5), (root + side * 5, y - 16), (root + 4 - side * 2, y)]
        canvas.shape(outline, BONE)


def _weapon(canvas, hand, look, pose):
    angle = 25 + 50 * pose.strike

    def along(reach, aside=0):
        return polar(*polar(*hand, reach, angle), aside, angle + 90)

    if look.has("sword") or look.has("dagger"):
        length = 38 if look.has("sword") else 24
        canvas.shape([along(4, -3), along(length - 6, -3.5), along(length), along(length - 6, 3.5), along(4, 3)], STEEL)
        canvas.line([along(5, -7), along(5, 7)], 3, GOLD)
    elif look.has("axe"):
        canvas.line([along(-8), along(32)], 3.5, WOOD)
        canvas.shape([along(21), along(15, 14), along(35, 14), along(30)], STEEL)
    elif look.has("club"):
        canvas.line([along(-4), along(20)], 5, WOOD)
        canvas.line([along(18), along(29)], 11, WOOD)
    elif look.has("staff"):
        canvas.line([along(-20), along(28)], 3.5, WOOD)
        canvas.disc(*along(30), 6, lighter(look.color, 0.6))
    elif look.has("bow"):
        arc = [polar(hand[0] - 18, hand[1], 22, degrees) for degrees in range(20, 161, 14)]
        canvas.line([arc[0], (hand[0] - 11 + 9 * min(pose.strike, 0), hand[1]), arc[-1]], 1, BONE, ink=False)
        canvas.line(arc, 3, WOOD)


def _head(canvas, x, y, look, pose):
    skin = look.skin or lighter(look.color, 0.2)
    if look.has("hood"):
        canvas.shape([(x - 27, y - 14), (x - 4, y - 21), (x - 14, y + 12)], look.color)
        canvas.disc(x - 1, y - 1, 21, look.color)
    if look.has("horns"):
        _horns(canvas, x, y - 13, 11)
    if look.has("hair"):
        canvas.disc(x - 3, y - 3, 19, darker(look.color, 0.45))
    canvas.oval(x + 1, y + 1, 17, 16, skin)
    if look.has("hair"):
        outline = [(x - 17, y + 4), (x - 14, y - 14), (x + 2, y - 19), (x + 17, y - 9), (x + 5, y - 6), (x - 1, y - 10)]
        canvas.shape(outline, darker(look.color, 0.45), ink=False)
    if look.has("ears"):
        canvas.shape([(x - 10, y - 2), (x - 28, y - 9), (x - 11, y + 7)], skin)
    if look.has("beard"):
        canvas.shape([(x - 7, y + 9), (x + 16, y + 9), (x + 6, y + 28)], BONE)
    for eye in (x + 1, x + 12):
        if look.has("skull"):
            canvas.disc(eye, y + 1, 4, INK, ink=False)
            canvas.line([(eye - 1, y + 11), (eye - 1, y + 15)], 1.5, INK, ink=False)
        else:
            _eye(canvas, eye, y + 1, pose)
    if look.has("helmet"):
        canvas.shape([polar(x, y - 5, 19, degrees) for degrees in range(-90, 91, 15)], STEEL)
        canvas.line([(x - 12, y - 23), (x + 2, y - 25)], 5, look.color)
    if look.has("hat"):
        outline = [(x - 23, y - 8), (x - 13, y - 14), (x - 9, y - 36), (x + 13, y - 14), (x + 24, y - 8)]
        canvas.shape(outline, look.color)
    if look.has("crown"):
        outline = [(x + dx, y - dy) for dx, dy in ((-12, 12), (-14, 26),
                   (-6, 19), (0, 28), (6, 19), (14, 26), (12, 12))]
        canvas.shape(outline, GOLD)
    if look.has("halo"):
        canvas.oval(x, y - 25, 14, 3, GOLD)


def person(canvas, look, pose):
    x, y = 58 + 4 * pose.strike, 92 - 2 * abs(pose.stride)
    if look.has("wings"):
        _wing(canvas, x - 8, y - 6, darker(look.color), pose)
    if look.has("cape"):
        canvas.shape([(x - 6, y - 16), (x - 30 - 3 * pose.stride, y + 22), (x, y + 20)], darker(look.color))
    _legs(canvas, (52, 64), 104, 8, look.color, pose)
    canvas.box(x - 14, y - 15, x + 14, y + 15, look.color, 8)
    canvas.box(x - 14, y + 4, x + 14, y + 8, darker(look.color, 0.5), ink=False)
    _head(canvas, x + 1, y - 30, look, pose)
    hand = (x + 22 + 3 * pose.strike, y - 3 + 2 * pose.stride)
    canvas.line([(x + 8, y - 6), hand], 7, look.color)
    _weapon(canvas, hand, look, pose)
    canvas.disc(*hand, 4.5, look.skin or look.color)
    if look.has("shield"):
        canvas.disc(x - 9, y + 2, 12, STEEL)
        canvas.disc(x - 9, y + 2, 4, GOLD)


def giant(canvas, look, pose):
    x, y = 58 + 5 * pose.strike, 78 - 2 * abs(pose.stride)
    canvas.line([(x - 24, y - 16), (x - 33, y + 16)], 15, darker(look.color))
    _legs(canvas, (46, 70), 100, 13, look.color, pose)
    canvas.box(x - 27, y - 28, x + 27, y + 26, look.color, 15)
    canvas.oval(x + 3, y + 6, 15, 14, lighter(look.color, 0.2), ink=False)
    if look.has("horns"):
        _horns(canvas, x + 8, y - 40, 10)
    canvas.box(x - 7, y - 44, x + 23, y - 17, look.skin or lighter(look.color, 0.2), 8)
    for eye in (x + 6, x + 17):
        _eye(canvas, eye, y - 32, pose)
    fist = polar(x + 22, y - 10, 28, 150 - 60 * abs(pose.strike) + 12 * pose.stride)
    canvas.line([(x + 22, y - 10), fist], 13, look.color)
    canvas.disc(*fist, 10, lighter(look.color, 0.2))


def beast(canvas, look, pose):
    x, y = 54 + 5 * pose.strike, 92 - 2 * abs(pose.stride)
    canvas.line([(x - 26, y - 4), (x - 38, y - 10), (x - 41, y - 22 + 4 * pose.stride)], 7, darker(look.color, 0.15))
    _legs(canvas, (34, 42, 66, 74), 100, 8, look.color, pose)
    canvas.oval(x, y, 31, 17, look.color)
    canvas.oval(x + 2, y + 8, 19, 7, lighter(look.color), ink=False)
    if look.has("wings"):
        _wing(canvas, x + 4, y - 14, lighter(look.color, 0.25), pose)
    x, y = x + 31 + 3 * pose.strike, y - 17 + 4 * pose.strike
    if look.has("horns"):
        _horns(canvas, x - 1, y - 11, 8)
    else:
        for ear in (x - 9, x + 3):
            canvas.shape([(ear - 5, y - 8), (ear - 1, y - 24), (ear + 6, y - 10)], darker(look.color, 0.15))
    canvas.line([(x + 4, y + 10), (x + 20, y + 11 + 7 * abs(pose.strike))], 5, lighter(look.color))
    canvas.disc(x, y, 15, look.color)
    canvas.line([(x + 11, y + 4), (x + 22, y + 4)], 9, lighter(look.color, 0.2))
    canvas.disc(x + 25, y + 2, 2.5, INK, ink=False)
    _eye(canvas, x + 4, y - 4, pose)


def bug(canvas, look, pose):
    x, y = 56 + 6 * pose.strike, 98
    for index, reach in enumerate((-42, -22, 16, 36)):
        step = pose.stride * (5 if index % 2 else -5)
        path = [(x + reach / 4, y), (x + reach * 0.8, y - 4), (56 + reach + step, FLOOR + 3)]
        canvas.line(path, 4, darker(look.color))
    if look.has("sting"):
        tail = [polar(x - 14, y - 28, 26, degrees) for degrees in range(200, 381 + round(25 * pose.strike), 25)]
        for joint in tail:
            canvas.disc(*joint, 6.5, look.color)
        tip_x, tip_y = tail[-1]
        canvas.shape([(tip_x + 3, tip_y - 5), (tip_x + 19, tip_y + 7), (tip_x + 2, tip_y + 5)], BONE)
    height = 12 if look.has("sting") else 22
    canvas.oval(x - 8, y + 9 - height, 25, height, look.color)
    canvas.oval(x - 10, y + 5 - height, 10, height / 3, lighter(look.color), ink=False)
    canvas.shape([(x + 32, y + 1), (x + 48, y + 4 + 5 * pose.strike), (x + 31, y + 9)], BONE)
    canvas.disc(x + 24, y - 1, 13, lighter(look.color, 0.15))
    for eye in (x + 22, x + 31):
        _eye(canvas, eye, y - 4, pose)


def bird(canvas, look, pose):
    x, y = 60 + 8 * pose.strike, 88 + 4 * pose.stride
    _legs(canvas, (x - 5, x + 6), y + 10, 3, GOLD, pose)
    canvas.shape([(x - 14, y - 4), (x - 46, y + 8), (x - 38, y + 18), (x - 10, y + 12)], darker(look.color))
    canvas.oval(x, y, 24, 18, look.color)
    _wing(canvas, x, y - 8, lighter(look.color, 0.2), pose)
    canvas.shape([(x + 31, y - 26), (x + 48, y - 15), (x + 31, y - 13)], GOLD)
    canvas.disc(x + 21, y - 20, 13, BONE)
    _eye(canvas, x + 25, y - 22, pose)


def serpent(canvas, look, pose):
    sway, x = 4 * pose.stride, 78 + 14 * pose.strike
    canvas.line([(12, 112 - sway), (28, 119), (44, 116)], 9, darker(look.color, 0.15))
    spine = [(40, 115), (58, 113 + sway / 2), (72, 108), (72 + sway, 94), (62, 80), (x - 14, 64), (x - 6, 54)]
    canvas.line(spine, 19, look.color)
    for joint in spine:
        canvas.disc(*joint, 3.5, lighter(look.color), ink=False)
    canvas.line([(x + 16, 57), (x + 29, 60)], 2, "#e0485a")
    canvas.oval(x + 2, 51, 19, 13, look.color)
    _eye(canvas, x + 7, 47, pose)


def spirit(canvas, look, pose):
    x, y = 62 + 9 * pose.strike, 72 + 3 * pose.stride
    flicker = 4 * pose.stride
    for scale, color in ((1, look.color), (0.62, lighter(look.color, 0.45))):
        edge = ((-12 + flicker, 50), (-16, 26), (-29, 6), (-30, -26), (-16, -18),
                (flicker - 4, -46), (11, -22), (24, -32), (29, 2), (18, 26))
        canvas.shape([(x + dx * scale, y + dy * scale) for dx, dy in edge], color, ink=scale == 1)
    for eye in (x + 1, x + 14):
        _eye(canvas, eye, y - 3, pose, 4.5)
    canvas.disc(x + 36 + 6 * pose.strike, y + 16 - 12 * abs(pose.strike), 7, look.color)


def watcher(canvas, look, pose):
    x, y = 62 + 9 * pose.strike, 66 + 3 * pose.stride
    for index, root in enumerate((-18, -6, 6, 18)):
        curl = (5 if index % 2 else -5) * (pose.stride + 0.5)
        path = [(x + root, y + 18), (x + root * 1.3 + curl, y + 38), (x + root * 1.2 - curl, FLOOR)]
        canvas.line(path, 6, darker(look.color))
    canvas.star(x, y, 38, 26, 9, darker(look.color))
    canvas.disc(x, y, 29, look.color)
    _eye(canvas, x + 8, y - 2, pose, 14)
