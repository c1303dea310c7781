"""Panels, buttons and effects, white so that the game can tint them, and the small coloured signs."""

from art.canvas import GOLD, WHITE, Art, Canvas, darker, faded, lighter, polar

SLOT_COLORS = {"Blue": "#3f6fb5", "Brown": "#7a5a3c", "Red": "#b8474a"}


def _nine_slice(name, radius, edge, face, lip=0):
    side = 48
    canvas = Canvas(side, ink=0)
    canvas.box(0, 0, side, side, edge, radius)
    canvas.box(2, 2, side - 2, side - 2 - lip, face, radius - 2)
    return Art(name, canvas.finish(), {"border": radius + lip + 2}, exact=True)


def _bar():
    canvas = Canvas(32, ink=0)
    canvas.box(0, 0, 32, 32, "#d8d8d8", 4)
    canvas.box(0, 0, 32, 18, WHITE, 4)
    return Art("Ui/bar", canvas.finish(), {"border": 5}, exact=True)


def _circle():
    canvas = Canvas(128, ink=0)
    canvas.disc(64, 64, 63, WHITE)
    return Art("Ui/circle", canvas.finish(), exact=True)


def _coin():
    canvas = Canvas(64, ink=2)
    canvas.disc(32, 32, 28, GOLD)
    canvas.ring(32, 32, 22, 2.5, darker(GOLD, 0.25))
    canvas.star(32, 33, 15, 7, 5, lighter(GOLD, 0.6), ink=False)
    return canvas.finish()


def cut_gem(canvas, color, radius=29):
    def points(*pairs):
        return [(32 + x * radius, 31 + y * radius) for x, y in pairs]

    canvas.shape(points((-0.55, -0.75), (0.55, -0.75), (1, -0.2), (0, 0.9), (-1, -0.2)), color)
    canvas.shape(points((-0.55, -0.75), (0.55, -0.75), (0.4, -0.2), (-0.4, -0.2)), lighter(color, 0.6), ink=False)
    canvas.shape(points((0.4, -0.2), (1, -0.2), (0, 0.9)), darker(color, 0.25), ink=False)
    canvas.shape(points((-0.4, -0.2), (0.4, -0.2), (0, 0.9)), lighter(color, 0.25), ink=False)


def _diamond():
    canvas = Canvas(64, ink=2)
    cut_gem(canvas, "#4fc8f0")
    return canvas.finish()


def _switch(on):
    canvas = Canvas(64, ink=2)
    canvas.box(3, 16, 61, 48, "#4cb963" if on else "#666c7c", 15)
    canvas.disc(45 if on else 19, 32, 12, WHITE)
    canvas.text(19 if on else 45, 32, "开" if on else "关", 16)
    return canvas.finish()


def _burst(canvas, step):
    canvas.star(64, 64, 30 + 11 * step, 12 + 7 * step, 8, WHITE)
    if step > 1:
        canvas.disc(64, 64, 9 * step, "#ffffff00")


def _ring(canvas, step):
    canvas.ring(64, 64, 24 + 12 * step, 10 - 2 * step, WHITE)
    for degrees in range(step * 15, 360, 60):
        canvas.star(*polar(64, 64, 10 + 11 * step, degrees), 6, 2, 4, WHITE)


def _bolt(canvas, step):
    for spread, flicker in ((-11, step % 2), (0, step // 2), (11, 1 - step % 2)):
        outline = [(92, 55 + spread / 2), (92, 73 + spread / 2),
                   (4 + 2 * abs(spread) + 14 * flicker, 64 + spread * 1.5)]
        canvas.shape(outline, "#ffffffa0")
    canvas.disc(94, 64, 21 + step % 2 * 3, "#ffffffa0")
    canvas.disc(94, 64, 16, WHITE)


def _effect(name, paint, opacities):
    cells = []
    for step, opacity in enumerate(opacities):
        canvas = Canvas(128, ink=0)
        paint(canvas, step)
        cells.append(faded(canvas.finish(), opacity))
    return Art.sheet(f"Effect/{name}", cells, 4, exact=True)


def draw():
    yield _nine_slice("Ui/panel", 14, "#c4c4c4", WHITE)
    yield _nine_slice("Ui/button", 12, "#9c9c9c", WHITE, lip=4)
    yield _bar()
    yield _circle()
    for name, color in SLOT_COLORS.items():
        yield _nine_slice(f"Bg/EquipBg/{name}", 10, lighter(color), color)
    for name in ("Ui/coin", "Bg/t5"):
        yield Art(name, _coin())
    for name in ("Ui/diamond", "Bg/t6"):
        yield Art(name, _diamond())
    yield Art.sheet("Bg/kgt", [_switch(False), _switch(True)], 2)
    yield _effect("burst", _burst, (1, 1, 0.8, 0.45))
    yield _effect("ring", _ring, (1, 1, 0.8, 0.45))
    yield _effect("bolt", _bolt, (1, 1, 1, 1))
