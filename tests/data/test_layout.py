#!/usr/bin/python3
"""Checks the screens' layouts as a player would see them: buttons on the screen and clear of the top bar,
inside the panel that holds them and clear of one another, captions that fit their buttons, every part inside its
panel, no text over another in a panel or a list row, the parts of each list row inside the row, and that these
are all the screens that the play-through opens."""

import json
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
PLAY_THROUGH = ROOT / "tools" / "scripts" / "play-through.txt"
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
# Parts of list rows that are never shown at once: a career skill's state or its button, a teacher's skill's
# button or what it still needs.
ROW_TURNS = {
    "templates/Att/SkillStudy.json": {frozenset({"/StudyText", "/StudyBtn"})},
    "templates/Att/City/Skill.json": {frozenset({"/Btn", "/Lv"})},
}
# The edge of a panel's picture, which nothing inside may cover.
PANEL_BORDER = 4


class Box:
    def __init__(self, path, node, centre, panel, size=None, parent=None):
        """`parent` is the box of the nearest sized node around it."""
        self.path, self.node, self.panel, self.parent = path, node, panel, parent
        width, height = size or node["size"]
        self.left, self.right = centre[0] - width / 2, centre[0] + width / 2
        self.bottom, self.top = centre[1] - height / 2, centre[1] + height / 2

    def inside(self, other, margin=0):
        return (self.left >= other.left + margin and self.right <= other.right - margin and
                self.bottom >= other.bottom + margin and self.top <= other.top - margin)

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


def size_of(node):
    """A node's rectangle; a label without one takes the single line of its text."""
    label = kinds(node).get("Label")
    if "size" in node or not (label and label.get("text")):
        return node.get("size")
    font = label.get("fontSize", 24)
    return caption_width(label["text"], font), LINE_HEIGHT * font


def is_text(box):
    return "Label" in kinds(box.node)


def in_turn(first, second):
    """Texts of two parts that stand in one place, such as a wear and a take-off button, are never shown at once."""
    return (first.parent and second.parent and first.parent is not second.parent and
            first.parent.same_place(second.parent))


def fills_the_screen(box):
    return tuple(box.node.get("size", ())) == SCREEN


def on_its_own(box, scene_boxes):
    """Parts that may reach past their panel: a close button on its corner and what it holds, a panel that opens
    over its own, and a shade over the whole screen."""
    closes = [other.path for other in scene_boxes if "Close" in kinds(other.node)]
    return (is_panel(box.node) or fills_the_screen(box) or
            any(box.path == close or box.path.startswith(close + "/") for close in closes))


def boxes(root, origin=(0, 0), path="", panel=None, on_canvas=None, parent=None):
    """Every sized node placed by its layout in pixels, with the innermost panel or canvas around it. The
    children of lists are placed as the game runs, so they are left out, as is whatever lies in world units.
    A scene may be a canvas itself."""
    if on_canvas is None:
        on_canvas = root.get("scale") == CANVAS_SCALE
        panel = Box(root["name"], {"size": SCREEN}, (0, 0), None) if on_canvas else None
    for child in root.get("children", []):
        child_path = f"{path}/{child['name']}" if path else child["name"]
        canvas = child.get("scale") == CANVAS_SCALE
        if not (on_canvas or canvas) or (child.get("scale") and not canvas):
            continue
        position = child.get("position", [0, 0])
        centre = (origin[0] + position[0], origin[1] + position[1]) if on_canvas else (0, 0)
        size = size_of(child)
        box = Box(child_path, child, centre, panel, size, parent) if size else None
        if box:
            yield box
        if "Layout" not in kinds(child):
            inner = box if box and is_panel(child) else Box(child_path, {"size": SCREEN}, (0, 0), None) \
                if canvas else panel
            yield from boxes(child, centre, child_path, inner, True, box or (None if canvas else parent))


# Of a line of text, in font sizes.
LINE_HEIGHT = 1.2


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
        for name in ("boot", "Home", "Level"):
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

    def test_every_part_lies_inside_its_panel_clear_of_its_border(self):
        screen = Box("screen", {"size": SCREEN}, (0, 0), None)
        for name, scene in self.scenes():
            found = list(boxes(scene))
            for box in found:
                with self.subTest(scene=name, part=box.path):
                    if on_its_own(box, found):
                        self.assertTrue(box.inside(screen), "off the screen")
                    elif box.panel and not fills_the_screen(box.panel):
                        self.assertTrue(box.inside(box.panel, PANEL_BORDER), f"over the edge of {box.panel.path}")

    def test_no_two_texts_of_a_panel_overlap(self):
        for name, scene in self.scenes():
            shown = [box for box in boxes(scene) if is_text(box)]
            for index, first in enumerate(shown):
                for second in shown[index + 1:]:
                    if first.panel is not second.panel or apart(first, second) or in_turn(first, second):
                        continue
                    with self.subTest(scene=name, first=first.path, second=second.path):
                        self.assertFalse(first.overlaps(second))

    def test_no_two_texts_of_a_row_overlap(self):
        for file, row in self.rows():
            found = list(parts(row))
            shown = [part for part in found if is_text(part)]
            for index, first in enumerate(shown):
                for second in shown[index + 1:]:
                    if in_turn(first, second) or any(
                            pair <= {other.path for other in found if other.path in (first.path, second.path) or
                                     first.path.startswith(other.path + "/") or second.path.startswith(other.path + "/")}
                            for pair in ROW_TURNS.get(file, ())):
                        continue
                    with self.subTest(template=file, first=first.path, second=second.path):
                        self.assertFalse(first.overlaps(second))

    def rows(self):
        for file in sorted((ASSETS / "templates").rglob("*.json")):
            row = json.loads(file.read_text(encoding="utf-8"))
            if "size" in row and "scale" not in row:
                yield str(file.relative_to(ASSETS)), row

    def test_the_play_through_opens_only_screens_that_are_checked(self):
        scenes = dict(self.scenes())
        for line in PLAY_THROUGH.read_text(encoding="utf-8").splitlines():
            fields = line.split(maxsplit=2)
            if len(fields) < 3 or line.startswith("#"):
                continue
            path = fields[2] if fields[1] == "click" else fields[2].split(" ")[0]
            with self.subTest(path=path):
                found = [checked for scene in scenes.values()
                         if (checked := resolve(scene, path, scene.get("scale") == CANVAS_SCALE)) is not None]
                self.assertTrue(found, "in no scene")
                self.assertTrue(all(found), "where the checks do not look")

    def test_the_parts_of_every_row_lie_inside_the_row(self):
        for file, row in self.rows():
            frame = Box(row["name"], row, (0, 0), None)
            for part in parts(row):
                with self.subTest(template=file, part=part.path):
                    self.assertTrue(part.inside(frame))


def parts(root, origin=(0, 0), path="", parent=None):
    """The sized parts of a row template, where the template places them."""
    for child in root.get("children", []):
        position = child.get("position", [0, 0])
        centre = (origin[0] + position[0], origin[1] + position[1])
        child_path = f"{path}/{child['name']}"
        size = size_of(child)
        box = Box(child_path, child, centre, None, size, parent) if size else None
        if box:
            yield box
        if "Layout" not in kinds(child):
            yield from parts(child, centre, child_path, box or parent)


def resolve(root, path, on_canvas=False):
    """As the input scripts find a path: True when it leads to a part that the checks above see, on a canvas or
    in a list whose rows, made from templates, are checked as rows; False when it leads elsewhere; None when it
    leads nowhere."""
    for index, child in enumerate(root.get("children", [])):
        inside = on_canvas or child.get("scale") == CANVAS_SCALE
        for name in (child["name"], f"#{index}"):
            if path == name:
                return inside
            if not path.startswith(name + "/"):
                continue
            rest = path[len(name) + 1:]
            if "Layout" in kinds(child) and rest.startswith(("#", "@")):
                return inside
            found = resolve(child, rest, inside)
            if found is not None:
                return found
    return None


if __name__ == "__main__":
    unittest.main()
