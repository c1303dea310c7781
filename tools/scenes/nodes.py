"""Building blocks for object trees in the format that platform/core/TreeBuilder.h reads.

Positions are those of an object's centre, relative to its parent's, with y upward. Below a
`canvas` they are in pixels of the 720 x 1280 screen; elsewhere in world units of 128 pixels.
"""

import json

PIXELS_PER_UNIT = 128
SCREEN = (720, 1280)

TEXT = "#F2EEE4"
MUTED = "#A9AFC0"
GOLD = "#FFD778"
PANEL = "#232838"
INSET = "#151925"
PRIMARY = "#C8762C"
SECONDARY = "#46557C"
LIFE = "#D9483F"
FRIENDLY = "#4FBF5C"
SHIELD = "#CFE6FFB0"


class Component(dict):
    """Told apart from child nodes by its class."""


def component(type_name, /, **fields):
    return Component(type=type_name, **({"fields": fields} if fields else {}))


def node(name, *parts, at=None, **keys):
    """An object with the given components and children; other keys go into the node as they are."""
    result = {"name": name, "position": at, **keys}
    result["components"] = [part for part in parts if isinstance(part, Component)]
    result["children"] = [part for part in parts if not isinstance(part, Component)]
    return {key: value for key, value in result.items() if value not in (None, [])}


def canvas(name, *parts, **keys):
    return node(name, *parts, scale=(1 / PIXELS_PER_UNIT,) * 2, **keys)


def image(name, sprite, *parts, color=None, look=None, **keys):
    """`look` holds further fields of the Image."""
    fields = {key: value for key, value in (("sprite", sprite), ("color", color)) if value}
    return node(name, component("Image", **fields, **(look or {})), *parts, **keys)


def panel(name, *parts, color=PANEL, **keys):
    return image(name, "Img/Ui/panel", *parts, color=color, look={"blocksPointer": True}, **keys)


def overlay(name, *parts, color="#000000A8"):
    """A hidden full-screen layer that keeps the pointer from everything beneath."""
    return image(name, None, *parts, color=color, look={"blocksPointer": True}, size=SCREEN, active=False)


def label(name, text="", *parts, font=26, color=TEXT, style=None, **keys):
    """`style` holds further fields of the Label."""
    own = component("Label", text=text, fontSize=font, color=color, **(style or {}))
    return node(name, own, component("PublicText"), *parts, **keys)


OUTLINED = {"outline": True}
LEFT = {"align": "left"}
TOP_LEFT = {"align": "left", "verticalAlign": "top"}


def button(name, text, *parts, color=PRIMARY, size=(260, 76), font=30, **keys):
    caption = label("Text", text, font=font)
    return image(name, "Img/Ui/button", component("Button"), caption, *parts, color=color, size=size, **keys)


def bar(name, color, *parts, fill=1, **keys):
    return image(name, "Img/Ui/bar", *parts, color=color, look={"fill": fill}, **keys)


def layout(name, kind, *parts, spacing=(8, 8), scrolls=False, **keys):
    return node(name, component("Layout", kind=kind, spacing=spacing, scrolls=scrolls), *parts, **keys)


def counter(name, icon, at):
    """An icon and the amount beside it."""
    return panel(
        name,
        image("Icon", icon, at=(-84, 0), size=(40, 40)),
        label("Num", "0", at=(26, 0), size=(168, 40), style=LEFT),
        color=INSET, at=at, size=(228, 52),
    )


def prompt(name, at=(0, 0)):
    return image(name, "Img/Ui/panel", label("Text", font=30), color="#000000E0", at=at, size=(600, 90), active=False)


def to_text(tree, indent=""):
    """One line for a node's own keys and one for each component, which keeps diffs readable."""

    def dump(value):
        return json.dumps(value, ensure_ascii=False)

    inner = indent + "  "
    members = [f"{dump(key)}: {dump(value)}" for key, value in tree.items() if key not in ("components", "children")]
    for key, write in (("components", dump), ("children", lambda child: to_text(child, inner))):
        if key in tree:
            rows = ",\n".join(inner + write(item) for item in tree[key])
            members.append(f'"{key}": [\n{rows}\n{indent}]')
    return "{" + ", ".join(members) + "}" + ("" if indent else "\n")
