"""The character panel with the hero's slots and bag, and the item detail that other panels reuse."""

from .nodes import GOLD, INSET, LEFT, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, panel

SLOTS = 9
CELL = (76, 76)

# Roles of the equipment buttons and of the character panel's, as their headers name them.
SHOW, ASK_TO_SELL, WEAR, TAKE_OFF, SELL, STRENGTHEN_PANEL, LOCK, BREAKTHROUGH_PANEL = 1, 2, 3, 4, 5, 7, 8, 16
BAG_PREVIOUS, BAG_NEXT = 18, 19
OPEN_CHARACTER, SHOW_SLOT = 1, 6
RESUMES_BATTLE = 1


def close(at):
    return button("Close", "×", component("Close"), color=SECONDARY, size=(56, 56), font=36, at=at)


def item_cell(name, role=0, *parts, **keys):
    """A picture in a quality border that opens the item's detail."""
    return image(
        name, "Img/Ui/panel", component("Button"), component("Equip", type=role), *parts,
        image("Border", "Img/Ui/panel", size=CELL),
        image("Equip", None, size=(64, 64)),
        color=INSET, size=CELL, **keys,
    )


def item_detail(at=(0, 0)):
    """The detail of one item: picture, slot, name, stats, description, set, price, sockets and actions."""
    actions = [("Hero", "装备", WEAR), ("He", "卸下", TAKE_OFF), ("Pay", "出售", ASK_TO_SELL),
               ("Qh", "强化", STRENGTHEN_PANEL), ("Lock", "上锁", LOCK), ("Tp", "突破", BREAKTHROUGH_PANEL)]
    bottom = node("Bottom", *(button(name, text, component("Equip", type=role), size=(100, 56), font=24,
                                     at=(-270 + 108 * index if index < 5 else 270, 0))
                              for index, (name, text, role) in enumerate(actions)), at=(0, -330))
    sockets = node("Zb", *(image(f"Zb{n}", "Img/Ui/panel", component("Drug"), label("LeftText", font=20, style=LEFT,
                                                                                      size=(420, 30)),
                                 color=INSET, size=(440, 36), at=(0, -40 * n)) for n in (1, 2, 3)), at=(0, -110))
    sell = panel(
        "Sell", label("Text", "确定出售这件装备？", at=(0, 40)),
        button("Img1", "出售", component("Equip", type=SELL), size=(160, 64), at=(-90, -40)),
        button("Cancel", "取消", component("Close"), color=SECONDARY, size=(160, 64), at=(90, -40)),
        size=(420, 200), active=False,
    )
    return panel(
        "EquipContent",
        node("Top", node("Left", image("EquipImg", None, size=(84, 84)), at=(-200, 0)),
             label("Name", font=30, style=LEFT, size=(300, 40), at=(30, 20)),
             label("Lv", font=22, style=LEFT, size=(300, 32), at=(30, -22)), at=(0, 330)),
        layout("Center", "vertical", spacing=(0, 2), size=(460, 200), at=(0, 170)),
        label("Describe", font=20, style=TOP_LEFT, size=(460, 90), at=(0, 30)),
        layout("Tz", "vertical", spacing=(0, 2), size=(460, 120), at=(0, -280)),
        sockets,
        label("Money", font=22, color=GOLD, at=(0, -250)),
        bottom, sell, close((232, 362)),
        size=(500, 780), at=at, active=False,
    )


def character_panel():
    slots = node("HeroEquip", *(item_cell(f"Eq{n}", at=(-90 + 90 * ((n - 1) % 3), 90 - 90 * ((n - 1) // 3)))
                                for n in range(1, SLOTS + 1)), at=(-170, 380))
    tabs = node("knapsackBtn", *(image(f"Img{n}", "Img/Ui/panel", component("Button"),
                                       component("UserPanel", type=SHOW_SLOT, num=n),
                                       image("Bg", "Img/Bg/EquipBg/Blue", size=(64, 48)),
                                       image("Icon", f"Img/Bg/Equip/{n}", size=(40, 40)),
                                       size=(68, 52), at=(-296 + 74 * (n - 1), 0)) for n in range(1, SLOTS + 1)),
                at=(0, 180))
    pager = node(
        "KnapsackPage",
        button("Previous", "<", component("Equip", type=BAG_PREVIOUS), color=SECONDARY, size=(64, 56), at=(-120, 0)),
        label("Num", "1/1"),
        button("Next", ">", component("Equip", type=BAG_NEXT), color=SECONDARY, size=(64, 56), at=(120, 0)),
        at=(0, -440),
    )
    return panel(
        "Equip",
        label("Heading", "角色", font=36, color=GOLD, at=(0, 570)),
        slots,
        label("Text3", font=20, style=TOP_LEFT, size=(300, 240), at=(160, 380)),
        tabs,
        layout("Knapsacks", "grid", spacing=(6, 6), size=(500 + 40, 500), at=(0, -110)),
        pager,
        button("Close", "×", component("Close", type=RESUMES_BATTLE), color=SECONDARY, size=(64, 64), font=40,
               at=(310, 580)),
        item_detail(),
        size=(700, 1220), active=False,
    )


def opener():
    return button("Character", "角色", component("UserPanel", type=OPEN_CHARACTER), size=(150, 76), at=(0, -578))


def templates():
    return {
        "Att/Knapsack": item_cell("Knapsack", SHOW, component("DelTransform")),
        "Att/EquipText": label("EquipText", "", component("DelTransform"), font=22, style=LEFT, size=(440, 30)),
    }
