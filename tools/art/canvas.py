"""Smooth outlined shapes, and the files they end up in."""

import io
import math
from dataclasses import dataclass, field
from functools import cache

from PIL import Image, ImageColor, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
OVERSAMPLE = 4
INK = "#221c2b"
WHITE = "#ffffff"
BONE = "#ece5d0"
STEEL = "#c5cedb"
GOLD = "#f2c14e"
WOOD = "#8a5a34"


def mix(first, second, share):
    pairs = zip(ImageColor.getrgb(first), ImageColor.getrgb(second))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def darker(color, share=0.3):
    return mix(color, INK, share)


def lighter(color, share=0.35):
    return mix(color, WHITE, share)


def polar(x, y, radius, degrees):
    """The point at that distance from (x, y); 0 degrees is up and 90 is right."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def by_keyword(name, rows, default):
    """The value of the first row, "word word ...": value, that has a word occurring in the name."""
    return next((value for words, value in rows.items() if any(word in name for word in words.split())), default)


@cache
def font(size):
    return ImageFont.truetype(FONT, size)


class Canvas:
    """Coordinates are the finished picture's pixels. Shapes replace what they cover and get an edge of `ink`."""

    def __init__(self, width, height=None, ink=1.5):
        self.size = (width, height or width)
        self.ink = ink
        self._image = Image.new("RGBA", [side * OVERSAMPLE for side in self.size])
        self._draw = ImageDraw.Draw(self._image)

    def box(self, left, top, right, bottom, color, radius=0, ink=True):
        for grow, fill in self._coats(color, ink):
            corners = self._bounds(left - grow, top - grow, right + grow, bottom + grow)
            self._draw.rounded_rectangle(corners, round((radius + grow) * OVERSAMPLE), fill)

    def oval(self, x, y, across, down, color, ink=True):
        for grow, fill in self._coats(color, ink):
            corners = self._bounds(x - across - grow, y - down - grow, x + across + grow, y + down + grow)
            self._draw.ellipse(corners, fill)

    def disc(self, x, y, radius, color, ink=True):
        self.oval(x, y, radius, radius, color, ink)

    def ring(self, x, y, radius, width, color):
        corners = self._bounds(x - radius, y - radius, x + radius, y + radius)
        self._draw.ellipse(corners, None, color, round(width * OVERSAMPLE))

    def line(self, points, width, color, ink=True):
        for grow, fill in self._coats(color, ink):
            self._draw.line(self._scaled(points), fill, round((width + 2 * grow) * OVERSAMPLE))
            for x, y in points:
                self.disc(x, y, width / 2 + grow, fill, ink=False)

    def shape(self, points, color, ink=True):
        if ink and self.ink:
            self.line([*points, points[0]], 2 * self.ink, INK, ink=False)
        self._draw.polygon(self._scaled(points), color)

    def star(self, x, y, outer, inner, tips, color, ink=True):
        self.shape([polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)], color, ink)

    def text(self, x, y, words, size, color=WHITE):
        edge = round(1.5 * OVERSAMPLE)
        (middle,) = self._scaled([(x, y)])
        self._draw.text(middle, words, color, font(size * OVERSAMPLE), "mm", stroke_width=edge, stroke_fill=INK)

    def gradient(self, top, bottom, first, last):
        for y in range(top, bottom):
            self.box(0, y, self.size[0], y + 1, mix(first, last, (y - top) / (bottom - top)), ink=False)

    def finish(self):
        return self._image.resize(self.size, Image.Resampling.BOX)

    def _coats(self, color, ink):
        return [(self.ink, INK), (0, color)] if ink and self.ink else [(0, color)]

    @staticmethod
    def _scaled(points):
        return [(round(x * OVERSAMPLE), round(y * OVERSAMPLE)) for x, y in points]

    def _bounds(self, left, top, right, bottom):
        start, (x, y) = self._scaled([(left, top), (right, bottom)])
        return [start, (x - 1, y - 1)]


def faded(image, opacity):
    result = image.copy()
    result.putalpha(image.getchannel("A").point(lambda alpha: round(alpha * opacity)))
    return result


@dataclass
class Art:
    """A picture, its name below "Img/" and its row in sheets.json."""

    name: str
    image: Image.Image
    layout: dict = field(default_factory=dict)
    # A palette would put bands in gradients and greys in what must stay pure white.
    exact: bool = False

    @classmethod
    def sheet(cls, name, cells, columns, exact=False):
        side = cells[0].width
        image = Image.new("RGBA", (columns * side, math.ceil(len(cells) / columns) * side))
        for index, cell in enumerate(cells):
            image.paste(cell, (index % columns * side, index // columns * side))
        return cls(name, image, {"cell": side}, exact)

    def png(self):
        """The picture as the bytes of a PNG file."""
        buffer = io.BytesIO()
        (self.image if self.exact else self._with_palette()).save(buffer, "PNG", optimize=True)
        return buffer.getvalue()

    def _with_palette(self):
        image = self.image.quantize(method=Image.Quantize.FASTOCTREE)
        # Averaging leaves alpha a little off clear and opaque, the two cases that draw fastest.
        palette = image.getpalette("RGBA")
        palette[3::4] = [0 if alpha < 12 else 255 if alpha > 243 else alpha for alpha in palette[3::4]]
        image.putpalette(palette, "RGBA")
        return image
