"""The mercenary's battle button, its panel with the skill panel, the rosters and the strengthening panel."""

from . import equipment
from .nodes import FRIENDLY, GOLD, INSET, LEFT, MUTED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, panel

# Roles of the mercenary buttons, as their header names them.
OPEN_PANEL, STRENGTHEN, OPEN_FROM_ROSTER, SKILLS, DESCRIBE, LEARN = 1, 2, 3, 4, 5, 6
STRENGTHEN_POINT = 5
RESUMES_BATTLE = 1


def close(at, resumes=False):
    role = {"type": RESUMES_BATTLE} if resumes else {}
    return button("Close", "×", component("Close", **role), color=SECONDARY, size=(64, 64), font=40, at=at)


def battle_button():
    """Shown while a mercenary is in the battle."""
    return button("Mercenary", "佣兵", component("Mercenary", type=OPEN_PANEL), color=FRIENDLY, size=(120, 64), font=26,
                  at=(-160, 50), active=False)


def skill_panel(*buttons):
    """The skills of one mercenary and the description of the one chosen."""
    return panel(
        "Skills",
        label("Heading", "技能", font=34, color=GOLD, at=(0, 330)),
        layout("Center", "grid", spacing=(12, 12), size=(520, 280), at=(0, 140)),
        label("Name", font=28, color=GOLD, size=(520, 40), at=(0, -40)),
        label("Des", font=22, style=TOP_LEFT, size=(520, 150), at=(0, -140)),
        *buttons,
        close((262, 342)),
        size=(600, 760), active=False,
    )


def detail_panel():
    sheet = {"font": 20, "style": TOP_LEFT, "size": (300, 470)}
    learn = [
        node("Money", image("Icon", "Img/Ui/coin", size=(36, 36), at=(-60, 0)),
             label("Text", color=GOLD, style=LEFT, size=(120, 36), at=(30, 0)), at=(-120, -290), active=False),
        button("Btn", "学习", component("Mercenary", type=LEARN), size=(180, 70), at=(120, -290), active=False),
    ]
    return panel(
        "Mercenary",
        label("Heading", "佣兵", font=36, color=GOLD, at=(0, 520)),
        image("Image", "Img/Bg/Mercenary/1", size=(240, 240), at=(-180, 360)),
        equipment.slot_cells(at=(150, 360)),
        label("Text3", font=20, style=TOP_LEFT, size=(640, 60), at=(0, 180)),
        label("Text1", **sheet, at=(-160, -90)),
        label("Text2", **sheet, at=(160, -90)),
        node("Btn",
             button("Attribute", "强化", component("Mercenary", type=STRENGTHEN), size=(200, 76), at=(-130, 0)),
             button("Skill", "技能", component("Mercenary", type=SKILLS), size=(200, 76), at=(130, 0)),
             at=(0, -380)),
        close((310, 530), resumes=True),
        skill_panel(*learn),
        equipment.mercenary_bag(),
        equipment.item_detail(),
        size=(700, 1120), at=(0, -50), active=False,
    )


def roster(*extras, resumes=False):
    return panel(
        "MerLists",
        label("Heading", "佣兵", font=36, color=GOLD, at=(0, 500)),
        layout("Center", "vertical", spacing=(0, 10), scrolls=True, size=(620, 860), at=(0, 20)),
        close((300, 510), resumes=resumes),
        *extras,
        size=(680, 1100), active=False,
    )


def strengthening_panel():
    def stat(number, y):
        return node(
            f"Nu{number}",
            label("Num", style=LEFT, size=(200, 40), at=(-160, 0)),
            label("Exp", font=22, color=MUTED, style=LEFT, size=(200, 40), at=(50, 0)),
            button("Image", "+", component("UserPanel", type=STRENGTHEN_POINT, num=number), size=(64, 64), font=36, at=(230, 0)),
            at=(0, y),
        )

    return panel(
        "AddMb",
        label("Heading", "强化", font=34, color=GOLD, at=(0, 200)),
        label("Exp", color=GOLD, at=(0, 140)),
        node("Level", label("Caption", "强化等级", color=MUTED, at=(-60, 0)), at=(0, 90)),
        label("Num", style=LEFT, size=(120, 40), at=(60, 90)),
        node("Center", stat(1, 10), stat(2, -70), stat(3, -150)),
        close((262, 212)),
        size=(600, 480), active=False,
    )


def panels():
    """Below the panels root: the detail panel, the battle-side roster and the strengthening panel."""
    return [detail_panel(), roster(resumes=True), strengthening_panel()]


def town_roster():
    return roster(skill_panel())


def templates():
    return {
        "Att/City/MerList": image(
            "MerList", "Img/Ui/panel", component("DelTransform"),
            image("Img", None, size=(120, 120), at=(-220, 0)),
            label("Name", font=30, style=LEFT, size=(220, 40), at=(-30, 0)),
            button("Image", "出战", component("Mercenary"), size=(150, 60), font=26, at=(205, 36)),
            button("Attribute", "查看", component("Mercenary", type=OPEN_FROM_ROSTER), color=SECONDARY, size=(150, 60),
                   font=26, at=(205, -36)),
            color=INSET, size=(600, 150),
        ),
        "Att/City/MerSkill": image(
            "MerSkill", None, component("Button"), component("Mercenary", type=DESCRIBE), component("DelTransform"),
            size=(88, 88),
        ),
    }
