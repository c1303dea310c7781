"""The forging panel, its opener and the templates of its level and recipe rows."""

from .nodes import GOLD, LEFT, SECONDARY, TOP_LEFT, button, component, label, layout, node, panel

# Roles of the forging buttons, as progression/Forge.h names them.
OPEN, FORGE, SHOW_LEVEL, SHOW_RECIPE = 1, 2, 3, 4


def close(at):
    return button("Close", "×", component("Close"), color=SECONDARY, size=(56, 56), font=36, at=at)


def forge_panel():
    """The levels reached, one level's recipes, and one recipe's cost, item and stats with the forge button."""
    bottom = node(
        "Bottom",
        label("Cl", font=20, style=TOP_LEFT, size=(240, 120), at=(0, 80)),
        button("Btn", "制造", component("Forge", type=FORGE), size=(180, 64), at=(0, -40)),
        at=(210, -220),
    )
    return panel(
        "Forge",
        label("Heading", "锻造", font=36, color=GOLD, at=(0, 450)),
        layout("Left", "vertical", spacing=(0, 6), scrolls=True, size=(200, 700), at=(-230, 50)),
        layout("Right", "vertical", spacing=(0, 6), scrolls=True, size=(200, 700), at=(-20, 50)),
        label("Top", font=24, style=LEFT, size=(240, 60), at=(210, 360)),
        layout("Center", "vertical", label("Top", font=22, style=TOP_LEFT, size=(240, 60)), spacing=(0, 4),
               size=(240, 300), at=(210, 170)),
        bottom,
        close((300, 455)),
        size=(680, 1000), at=(0, -40), active=False,
    )


def opener():
    """In the character panel, beside the panel it opens."""
    return button("ForgeOpener", "锻造", component("Forge", type=OPEN, tra="../Forge"), color=SECONDARY,
                  size=(120, 52), font=24, at=(265, -440))


def teacher_opener():
    """In the forging teacher's menu of the town, which holds it one level down; the town has its own panel."""
    return button("ForgeOpener", "锻造", component("Forge", type=OPEN, tra="../../../Forge"))


def templates():
    def row(name, role):
        return button(name, "", component("Forge", type=role), component("DelTransform"), color=SECONDARY,
                      size=(200, 56), font=22)

    return {
        "Att/Sideline/ForgeLeft": row("ForgeLeft", SHOW_LEVEL),
        "Att/Sideline/ForgeRight": row("ForgeRight", SHOW_RECIPE),
    }
