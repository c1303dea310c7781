"""The achievements panel of "Level", with its opener and row template."""

from .inventory import close, pager
from .nodes import GOLD, INSET, LEFT, MUTED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, panel

# Roles and tabs, as the component's header names them.
OPEN, FIRST_PAGE, PREVIOUS, NEXT = 1, 2, 3, 4
OPEN_ONES, REACHED = 1, 2


def achieve(role, **fields):
    return component("Achieve", type=role, **fields)


def opener():
    return button("Achieve", "成就", achieve(OPEN, num=OPEN_ONES), color=SECONDARY, size=(120, 64), font=26,
                  at=(-290, 50))


def achievements_panel():
    """Five achievements a page; the tabs choose those not reached yet or those reached."""
    tabs = node(
        "Tabs",
        button("Open", "未达成", achieve(FIRST_PAGE, num=OPEN_ONES), color=SECONDARY, size=(180, 60), font=26,
               at=(-100, 0)),
        button("Reached", "已达成", achieve(FIRST_PAGE, num=REACHED), color=SECONDARY, size=(180, 60), font=26,
               at=(100, 0)),
        at=(0, 400),
    )
    return panel(
        "Achieves",
        label("Heading", "成就", font=36, color=GOLD, at=(0, 470)),
        tabs,
        layout("Center", "vertical", spacing=(0, 8), size=(600, 700), at=(0, 0)),
        pager("Achieve", PREVIOUS, NEXT, at=(0, -420), num=OPEN_ONES),
        close((292, 482)),
        size=(640, 1020), active=False,
    )


def templates():
    return {
        "Att/Achieve": image(
            "Achieve", "Img/Ui/panel", component("DelTransform"),
            label("Name", font=28, color=GOLD, style=LEFT, size=(360, 36), at=(-110, 36)),
            label("Reward", font=22, color=MUTED, style={"align": "right"}, size=(200, 36), at=(190, 36)),
            label("Describe", font=22, style=TOP_LEFT, size=(560, 60), at=(0, -22)),
            color=INSET, size=(600, 130),
        ),
    }
