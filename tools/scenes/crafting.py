"""The crafting panel, the potion bag and the buttons that open them."""

from .nodes import GOLD, INSET, LEFT, MUTED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, panel

# Roles of the crafting buttons, as progression/Drug.h names them.
SHOW_LEVEL, SHOW_RECIPE, OPEN_PROFESSION, CRAFT, OPEN_BAG, SHOW_POTION, PUT_ON_SLOT = 1, 2, 3, 4, 5, 6, 7
POTIONS, ENCHANTING, GEM_CUTTING = "1", "2", "3"
# Roles of the dungeon buttons on a potion's detail, as town/Dungeons.h names them.
PUT_IN_DUNGEON_SLOT, DRINK_PERMANENT = 5, 10


def close(at):
    return button("Close", "×", component("Close"), color=SECONDARY, size=(56, 56), font=36, at=at)


def crafting_panel():
    """One panel for every profession; the opener says which."""
    bottom = node(
        "Bottom",
        image("Board", "Img/Ui/panel", color=INSET, size=(600, 250)),
        label("Num", font=24, color=GOLD, style=LEFT, size=(400, 40), at=(-90, 80)),
        label("Cl", font=22, style=TOP_LEFT, size=(400, 120), at=(-90, -20)),
        button("Btn", "制造", component("Drug", type=CRAFT), size=(160, 76), at=(200, -50)),
        at=(0, -300), active=False,
    )
    return panel(
        "Sideline",
        label("Heading", "专业", font=36, color=GOLD, at=(0, 400)),
        layout("Left", "vertical", spacing=(0, 8), scrolls=True, size=(200, 560), at=(-200, 40)),
        layout("Right", "vertical", spacing=(0, 8), scrolls=True, size=(360, 560), at=(110, 40)),
        bottom,
        button("Btn", "药水", component("Drug", type=OPEN_BAG, drugTra="../../DrugKnapsack"), color=SECONDARY,
               size=(120, 56), font=24, at=(-230, 400)),
        close((282, 402)),
        size=(640, 880), active=False,
    )


def potion_bag():
    actions = node(
        "BtnBot",
        button("Btn1", "设为快捷", component("Drug", type=PUT_ON_SLOT), size=(180, 70), font=26, at=(-100, 0)),
        button("Btn2", "放入", component("Dungeons", type=PUT_IN_DUNGEON_SLOT), size=(180, 70), font=26, at=(100, 0)),
        button("Btn3", "服用", component("Dungeons", type=DRINK_PERMANENT), size=(180, 70), font=26, at=(100, 0)),
        at=(0, -80),
    )
    bottom = node(
        "Bottom",
        image("Board", "Img/Ui/panel", color=INSET, size=(600, 250)),
        label("Name", font=28, color=GOLD, at=(0, 90)),
        label("Describe", font=22, style=TOP_LEFT, size=(560, 80), at=(0, 20)),
        actions,
        at=(0, -300), active=False,
    )
    return panel(
        "DrugKnapsack",
        label("Heading", "药水", font=36, color=GOLD, at=(0, 400)),
        layout("Center", "grid", spacing=(10, 10), scrolls=True, size=(580, 520), at=(0, 90)),
        bottom,
        close((282, 402)),
        size=(640, 880), active=False,
    )


def openers():
    """The battle screen's ways to the potions profession and the potion bag."""
    keys = {"color": SECONDARY, "size": (120, 64), "font": 26}
    return [
        button("Alchemy", "炼金", component("Drug", type=OPEN_PROFESSION, num=POTIONS, drugTra="../../Panels/Sideline"),
               at=(-30, 50), **keys),
        button("Potions", "药水", component("Drug", type=OPEN_BAG, drugTra="../../Panels/DrugKnapsack"),
               at=(100, 50), **keys),
    ]


def enchant_button():
    """On an item's detail; the detail tells it the item."""
    return button("Enchant", "附魔", component("Drug", type=OPEN_PROFESSION, num=ENCHANTING), size=(100, 44), font=22,
                  at=(190, 50))


def socket_fields(socket):
    return {"type": OPEN_PROFESSION, "num": GEM_CUTTING, "zbId": socket}


def templates():
    row = {"size": (340, 56), "font": 24}
    return {
        "Att/Sideline/DrugLeft": button("DrugLeft", "", component("Drug", type=SHOW_LEVEL), component("DelTransform"),
                                        color=SECONDARY, size=(180, 56), font=24),
        "Att/Sideline/DrugRight": button("DrugRight", "", component("Drug", type=SHOW_RECIPE),
                                         component("DelTransform"), **row),
        "Att/Sideline/DrugKn": image(
            "DrugKn", "Img/Ui/panel", component("Button"), component("Drug", type=SHOW_POTION), component("DelTransform"),
            image("Image", "Img/Bg/yj", look={"index": 0}, size=(64, 64)),
            label("Num", font=20, color=MUTED, at=(22, -28)),
            color=INSET, size=(84, 84),
        ),
    }
