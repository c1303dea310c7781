"""Things drawn in one colour on a 64 pixel icon."""

from art.canvas import BONE, GOLD, INK, WHITE, WOOD, darker, lighter, polar


def glove(canvas, color):
    canvas.line([(22, 38), (13, 28)], 7, color)
    for x, top in ((24, 14), (31, 10), (38, 11), (45, 16)):
        canvas.line([(x, 32), (x, top)], 6, color)
    canvas.box(21, 26, 48, 46, color, 5)
    canvas.box(19, 45, 50, 56, darker(color), 2)


def helmet(canvas, color):
    canvas.shape([(12, 53), *(polar(32, 31, 20, degrees) for degrees in range(-90, 91, 15)), (52, 53)], color)
    canvas.box(18, 30, 46, 36, INK, 2, ink=False)
    canvas.box(28, 32, 36, 54, INK, ink=False)
    canvas.line([(32, 8), (32, 22)], 4, lighter(color))


def pauldron(canvas, color):
    for step in (2, 1, 0):
        dome = [polar(29 + 4 * step, 34 + 9 * step, 22 - 2 * step, degrees) for degrees in range(-100, 81, 15)]
        canvas.shape(dome, darker(color, 0.15 * step))
    canvas.disc(28, 24, 3, lighter(color, 0.6))


def sword(canvas, color):
    canvas.shape([(20, 38), (46, 11), (56, 8), (53, 18), (26, 44)], color)
    canvas.line([(25, 39), (50, 14)], 1.5, lighter(color, 0.6), ink=False)
    canvas.line([(21, 43), (11, 53)], 5, WOOD)
    canvas.line([(15, 35), (29, 49)], 4, GOLD)


def armour(canvas, color):
    outline = [(22, 10), (32, 17), (42, 10), (57, 18), (53, 30), (46, 28),
               (46, 55), (18, 55), (18, 28), (11, 30), (7, 18)]
    canvas.shape(outline, color)
    canvas.line([(32, 21), (32, 44)], 2, lighter(color, 0.5), ink=False)
    canvas.box(18, 45, 46, 50, darker(color), ink=False)


def shield(canvas, color):
    canvas.shape([(32, 7), (53, 14), (50, 40), (32, 57), (14, 40), (11, 14)], color)
    canvas.shape([(32, 7), (53, 14), (50, 40), (32, 57)], darker(color, 0.2), ink=False)
    canvas.disc(32, 29, 5, lighter(color, 0.6))


def belt(canvas, color):
    canvas.box(6, 25, 58, 39, darker(color), 3)
    canvas.box(22, 20, 42, 44, color, 4)
    canvas.box(28, 27, 36, 37, darker(color), 1)


def boot(canvas, color):
    canvas.shape([(17, 14), (37, 14), (37, 36), (53, 44), (54, 54), (16, 54)], color)
    canvas.box(14, 9, 40, 18, lighter(color), 2)
    canvas.box(15, 52, 55, 56, darker(color, 0.5), 1)


def amulet(canvas, color):
    canvas.ring(32, 24, 17, 3, GOLD)
    canvas.star(32, 43, 15, 11, 4, color)
    canvas.disc(32, 43, 4, lighter(color, 0.7), ink=False)


def flask(canvas, color):
    canvas.box(26, 10, 38, 26, "#dcebf2", 1)
    canvas.disc(32, 39, 19, "#dcebf2")
    canvas.shape([polar(32, 39, 17, degrees) for degrees in range(60, 301, 10)], color, ink=False)
    canvas.box(25, 5, 39, 11, WOOD, 2)


def rock(canvas, color):
    canvas.shape([(8, 44), (15, 21), (33, 10), (51, 19), (57, 43), (36, 53)], color)
    canvas.shape([(15, 21), (33, 10), (51, 19), (33, 29)], lighter(color), ink=False)
    canvas.shape([(33, 29), (51, 19), (57, 43), (36, 53)], darker(color, 0.2), ink=False)


def leaf(canvas, color):
    for degrees in (-45, 45, 0):
        outline = [(32, 50), polar(32, 50, 26, degrees - 20),
                   polar(32, 50, 42 - abs(degrees) / 6, degrees), polar(32, 50, 26, degrees + 20)]
        canvas.shape(outline, darker(color, abs(degrees) / 200))


def flower(canvas, color):
    canvas.line([(32, 30), (32, 56)], 3, "#55a04c")
    for degrees in range(0, 360, 72):
        canvas.disc(*polar(32, 26, 12, degrees), 8, color)
    canvas.disc(32, 26, 6, GOLD)


def orb(canvas, color):
    canvas.disc(32, 31, 21, color)
    canvas.oval(25, 22, 7, 5, lighter(color, 0.7), ink=False)


def sparkle(canvas, color):
    for x, y, radius in ((29, 30, 23), (50, 14, 9), (50, 44, 7)):
        canvas.star(x, y, radius, radius * 0.35, 4, color)


def scroll(canvas, color):
    canvas.box(15, 11, 49, 52, BONE)
    for y in (22, 29, 36):
        canvas.line([(21, y), (43, y)], 2, darker(color), ink=False)
    for y in (11, 52):
        canvas.line([(12, y), (52, y)], 6, color)


def crate(canvas, color):
    canvas.box(10, 13, 54, 52, color, 3)
    for y in (26, 39):
        canvas.line([(11, y), (53, y)], 1.5, darker(color, 0.5), ink=False)
    canvas.line([(14, 48), (50, 17)], 5, lighter(color, 0.2))


def fang(canvas, color):
    canvas.shape([(14, 12), (34, 8), (43, 24), (47, 41), (44, 57), (33, 39), (20, 27)], color)


def flame(canvas, color):
    edge = ((0, -27), (9, -10), (15, -17), (20, 7), (12, 21), (-12, 21), (-20, 7), (-13, -12), (-7, -6))
    canvas.shape([(32 + x, 33 + y) for x, y in edge], color)
    canvas.shape([(32 + x / 2, 42 + y / 2) for x, y in edge], lighter(color, 0.6), ink=False)


def snowflake(canvas, color):
    canvas.star(32, 31, 26, 8, 6, color)
    canvas.disc(32, 31, 4, WHITE, ink=False)


def lightning(canvas, color):
    canvas.shape([(39, 5), (15, 35), (29, 35), (24, 58), (49, 25), (35, 25)], color)


def drop(canvas, color):
    canvas.shape([(32, 6), *(polar(32, 38, 17, degrees) for degrees in range(60, 301, 15))], color)
    canvas.oval(25, 37, 3, 5, lighter(color, 0.7), ink=False)


def skull(canvas, color):
    canvas.box(22, 36, 42, 52, color, 3)
    canvas.oval(32, 26, 20, 17, color)
    for x in (24, 40):
        canvas.disc(x, 28, 5, INK, ink=False)


def sun(canvas, color):
    canvas.star(32, 31, 26, 15, 8, color)
    canvas.disc(32, 31, 10, lighter(color, 0.6), ink=False)


def cross(canvas, color):
    outline = [(25, 9), (39, 9), (39, 24), (54, 24), (54, 38), (39, 38), (39, 53),
               (25, 53), (25, 38), (10, 38), (10, 24), (25, 24)]
    canvas.shape(outline, color)


def arrow(canvas, color):
    canvas.line([(12, 51), (44, 19)], 4, WOOD)
    canvas.shape([(55, 8), (49, 28), (35, 14)], color)
    canvas.shape([(7, 46), (15, 38), (23, 40), (25, 48), (17, 56), (16, 47)], color)


def paw(canvas, color):
    canvas.oval(32, 40, 14, 11, color)
    for degrees in (-60, -20, 20, 60):
        canvas.disc(*polar(32, 37, 21, degrees), 5.5, color)


def crown(canvas, color):
    canvas.shape([(13, 48), (8, 17), (22, 30), (32, 10), (42, 30), (56, 17), (51, 48)], color)


def cup(canvas, color):
    outline = [(13, 10), (51, 10), (46, 29), (35, 36), (35, 48), (45, 55), (19, 55), (29, 48), (29, 36), (18, 29)]
    canvas.shape(outline, color)


def hammer(canvas, color):
    canvas.line([(14, 53), (39, 22)], 5, WOOD)
    canvas.shape([(30, 6), (57, 26), (47, 39), (20, 19)], color)
