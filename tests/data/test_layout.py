#!/usr/bin/python3
"""Checks the screens' layouts as a player would see them: buttons on the screen and clear of the top bar,
inside the panel that holds them and clear of one another, captions that fit their buttons, and the parts of
each list row inside the row."""

import json
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SCREEN = (720, 1280)
CANVAS_SCALE = [1 / 128, 1 / 128]
# The battle screen's top bar, drawn over every canvas before it.
TOP_BAR = ("TopUi", SCREEN[1] / 2 - 80)
# Parts of one canvas that are never shown at once: the merchant's screen stands in the town's stead, and the
# church's priestess in the place of the tier arrows on the building panel.
TAKE_TURNS = {
    frozenset({"City/Center", "City/Merchant"}),
    frozenset({"City/UpLevel/Image5/Type", "City/UpLevel/Image5/Ktln"}),
}


class Box:
    def __init__(self, path, node, centre, panel):
        self.path, self.node, self.panel = path, node, panel
        width, height = node["size"]
        self.left, self.right = centre[0] - width / 2, centre[0] + width / 2
        self.bottom, self.top = centre[1] - height / 2, centre[1] + height / 2

    def inside(self, other):
        return (self.left >= other.left and self.right <= other.right and
                self.bottom >= other.bottom and self.top <= other.top)

    def centred_in(self, other):
        """As a close button on a panel's corner is."""
        x, y = (self.left + self.right) / 2, (self.bottom + self.top) / 2
        return other.left <= x <= other.right and other.bottom <= y <= other.top

    def overlaps(self, other):
        return min(self.right, other.right) > max(self.left, other.left) and \
            min(self.top, other.top) > max(self.bottom, other.bottom)

    def same_place(self, other):
        return (self.left, self.right, self.bottom, self.top) == (other.left, other.right, other.bottom, other.top)


def kinds(node):
    return {part["type"]: part.get("fields", {}) for part in node.get("components", [])}


def is_panel(node):
    return bool(kinds(node).get("Image", {}).get("blocksPointer")) and "size" in node


def boxes(root, origin=(0, 0), path="", panel=None, on_canvas=False):
    """Every sized node placed by its layout in pixels, with the innermost panel or canvas around it. The
    children of lists are placed as the game runs, so they are left out, as is whatever lies in world units."""
    for child in root.get("children", []):
        child_path = f"{path}/{child['name']}" if path else child["name"]
        canvas = child.get("scale") == CANVAS_SCALE
        if not (on_canvas or canvas) or (child.get("scale") and not canvas):
            continue
        position = child.get("position", [0, 0])
        centre = (origin[0] + position[0], origin[1] + position[1]) if on_canvas else (0, 0)
        box = Box(child_path, child, centre, panel) if "size" in child else None
        if box:
            yield box
        if "Layout" not in kinds(child):
            inner = box if box and is_panel(child) else Box(child_path, {"size": SCREEN}, (0, 0), None) \
                if canvas else panel
            yield from boxes(child, centre, child_path, inner, True)


def caption_width(text, font):
    return sum(font if ord(letter) > 0x2E80 else 0.6 * font for letter in text)


def apart(first, second):
    return any(pair <= {part for path in (first.path, second.path) for part in prefixes(path)} and
               not any(first.path.startswith(p + "/") and second.path.startswith(p + "/") for p in pair)
               for pair in TAKE_TURNS)


def prefixes(path):
    parts = path.split("/")
    return {"/".join(parts[:n]) for n in range(1, len(parts) + 1)}


class Layout(unittest.TestCase):
    def scenes(self):
        for name in ("Home", "Level"):
            yield name, json.loads((ASSETS / "scenes" / f"{name}.json").read_text(encoding="utf-8"))

    def buttons(self, scene):
        return [box for box in boxes(scene) if "Button" in kinds(box.node)]

    def test_every_button_is_on_the_screen_inside_its_panel_and_clear_of_the_top_bar(self):
        screen = Box("screen", {"size": SCREEN}, (0, 0), None)
        for name, scene in self.scenes():
            canvases = [child["name"] for child in scene["children"]]
            under_bar = canvases[:canvases.index(TOP_BAR[0])] if TOP_BAR[0] in canvases else []
            for button in self.buttons(scene):
                with self.subTest(scene=name, button=button.path):
                    self.assertTrue(button.inside(screen), "off the screen")
                    self.assertTrue(button.centred_in(button.panel), f"outside {button.panel.path}")
                    if button.path.split("/")[0] in under_bar:
                        self.assertLessEqual(button.top, TOP_BAR[1], "under the top bar")

    def test_no_two_buttons_of_one_panel_overlap_unless_one_stands_in_the_others_place(self):
        for name, scene in self.scenes():
            buttons = self.buttons(scene)
            for index, first in enumerate(buttons):
                for second in buttons[index + 1:]:
                    if first.panel is not second.panel or second.path.startswith(first.path + "/"):
                        continue
                    with self.subTest(scene=name, first=first.path, second=second.path):
                        self.assertTrue(not first.overlaps(second) or first.same_place(second) or
                                        apart(first, second))

    def test_every_caption_fits_its_button(self):
        for name, scene in self.scenes():
            for button in self.buttons(scene):
                for part in button.node.get("children", []):
                    label = kinds(part).get("Label")
                    if label and label.get("text"):
                        with self.subTest(scene=name, button=button.path):
                            width = caption_width(label["text"], label["fontSize"])
                            self.assertLessEqual(width, button.right - button.left, label["text"])

    def test_the_parts_of_every_row_lie_inside_the_row(self):
        for file in sorted((ASSETS / "templates").rglob("*.json")):
            row = json.loads(file.read_text(encoding="utf-8"))
            if "size" not in row or "scale" in row:
                continue
            frame = Box(row["name"], row, (0, 0), None)
            for part in parts(row):
                with self.subTest(template=str(file.relative_to(ASSETS)), part=part.path):
                    self.assertTrue(part.inside(frame))


def parts(root, origin=(0, 0), path=""):
    """The sized parts of a row template, where the template places them."""
    for child in root.get("children", []):
        position = child.get("position", [0, 0])
        centre = (origin[0] + position[0], origin[1] + position[1])
        child_path = f"{path}/{child['name']}"
        if "size" in child:
            yield Box(child_path, child, centre, None)
        if "Layout" not in kinds(child):
            yield from parts(child, centre, child_path)


if __name__ == "__main__":
    unittest.main()
