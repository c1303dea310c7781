"""The character panel with the hero's slots and bag, and the item detail that other panels reuse."""

from . import crafting, forging, inventory, skill_panel
from .nodes import GOLD, INSET, LEFT, MUTED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, panel

SLOTS = 9
CELL = (76, 76)

# Roles of the equipment buttons and of the character panel's, as their headers name them.
SHOW, ASK_TO_SELL, WEAR, TAKE_OFF, SELL, STRENGTHEN_PANEL, LOCK, BREAKTHROUGH_PANEL = 1, 2, 3, 4, 5, 7, 8, 16
STRENGTHEN, RESET_STRENGTHEN, BREAK_THROUGH = 6, 14, 15
BAG_PREVIOUS, BAG_NEXT = 18, 19
BOSS_CATALOGUE, CATALOGUE_PREVIOUS, CATALOGUE_NEXT, CATALOGUE_ENTRY = 9, 10, 11, 12
OPEN_CHARACTER, OPEN_STRENGTHENING, SELL_LOWER, SELL_HIGHER, SHOW_SLOT, SELL_ALL = 1, 2, 3, 4, 6, 7
LIST_VOUCHERS, CLAIM_VOUCHER = 8, 9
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


def improvement(name, heading, action, role, *parts):
    """An enhancement or breakthrough panel over the item detail: level, chance, cost and its button."""
    return panel(
        name,
        label("Heading", heading, font=30, color=GOLD, at=(0, 130)),
        label("EqStr", font=26, at=(0, 70)),
        label("Cgl", font=24, at=(0, 20)),
        label("EqStrNum", font=20, size=(440, 60), at=(0, -40)),
        button("Qh", action, component("Equip", type=role), size=(140, 60), at=(-80 if parts else 0, -120)),
        *parts,
        close((212, 142)),
        color=INSET, size=(480, 320), at=(0, -40), active=False,
    )


def item_detail(at=(0, 0), breakthrough=True):
    """The detail of one item: picture, slot, name, stats, description, set, price, sockets and actions.

    Its enhancement panel "Translate" and, on the hero's, the breakthrough panel "Overshoot" open above it.
    """
    actions = [("Hero", "装备", WEAR), ("He", "卸下", TAKE_OFF), ("Pay", "出售", ASK_TO_SELL),
               ("Qh", "强化", STRENGTHEN_PANEL), ("Lock", "上锁", LOCK), ("Tp", "突破", BREAKTHROUGH_PANEL)]
    # Wearing and taking off share the first place, as an item is either worn or in the bag.
    places = {"Hero": 0, "He": 0, "Pay": 1, "Qh": 2, "Lock": 3, "Tp": 4}
    bottom = node("Bottom", *(button(name, text, component("Equip", type=role), size=(92, 56), font=24,
                                     at=(-196 + 98 * places[name], 0))
                              for name, text, role in actions), crafting.enchant_button(),
                  at=(0, -415))
    sockets = node("Zb", *(image(f"Zb{n}", "Img/Ui/panel", component("Button"),
                                 component("Drug", **crafting.socket_fields(n)), label("LeftText", font=20, style=LEFT,
                                                                                      size=(420, 30)),
                                 color=INSET, size=(440, 36), at=(0, -40 * n)) for n in (1, 2, 3)), at=(0, -200))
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
             label("Lv", font=22, style=LEFT, size=(300, 32), at=(30, -22)), at=(0, 390)),
        # Long lists scroll inside their frames rather than run over the rows below them; the set's list holds
        # its name and six pieces.
        layout("Center", "vertical", spacing=(0, 2), scrolls=True, size=(460, 200), at=(0, 235)),
        label("Describe", font=20, style=TOP_LEFT, size=(460, 90), at=(0, 80)),
        layout("Tz", "vertical", spacing=(0, 2), scrolls=True, size=(460, 240), at=(0, -95)),
        sockets,
        label("Money", font=22, color=GOLD, at=(0, -365)),
        bottom, sell, close((232, 422)),
        improvement("Translate", "强化", "强化", STRENGTHEN,
                    button("Reset", "重置", component("Equip", type=RESET_STRENGTHEN), color=SECONDARY,
                           size=(140, 60), at=(80, -120))),
        *([improvement("Overshoot", "突破", "突破", BREAK_THROUGH)] if breakthrough else []),
        size=(500, 900), at=at, active=False,
    )


def tooltip(slot_line=True):
    """The detail of an item that is only looked at: picture, name, slot line, stats, description and set.

    A result row's entry names the kind of drop where an item names its slot, so that panel has no slot line.
    """
    return panel(
        "EquipContent",
        node("Top", node("Left", image("EquipImg", None, size=(84, 84)), at=(-160, 0)), label("Name", font=28, style=LEFT, size=(260, 40), at=(60, 18)),
             *([label("Lv", font=22, style=LEFT, size=(260, 32), at=(60, -22))] if slot_line else []), at=(0, 190)),
        layout("Center", "vertical", spacing=(0, 2), scrolls=True, size=(440, 170), at=(0, 50)),
        label("Describe", font=20, style=TOP_LEFT, size=(440, 80), at=(0, -80)),
        layout("Tz", "vertical", spacing=(0, 2), scrolls=True, size=(440, 110), at=(0, -180)),
        close((212, 212)),
        color=INSET, size=(480, 480), active=False,
    )


def boss_catalogue():
    """What the current boss can drop, ten a page, with the detail of one entry."""
    pager = node(
        "Page",
        button("Previous", "<", component("Equip", type=CATALOGUE_PREVIOUS), color=SECONDARY, size=(64, 56), at=(-120, 0)),
        label("Num", "1/1"),
        button("Next", ">", component("Equip", type=CATALOGUE_NEXT), color=SECONDARY, size=(64, 56), at=(120, 0)),
        at=(0, -250),
    )
    return panel(
        "BossEquip",
        label("Heading", "首领掉落", font=36, color=GOLD, at=(0, 250)),
        layout("Equips", "vertical", spacing=(0, 4), size=(520, 420), at=(0, 0)),
        pager,
        button("Close", "×", component("Close", type=RESUMES_BATTLE), color=SECONDARY, size=(64, 64), font=40,
               at=(246, 256)),
        tooltip(),
        size=(580, 600), active=False,
    )


def bag_list(at):
    return layout("Knapsacks", "grid", spacing=(6, 6), size=(500 + 40, 500), at=at)


def bag_pager(at):
    """The page buttons and label beside a bag list, in the list's parent."""
    return node(
        "KnapsackPage",
        button("Previous", "<", component("Equip", type=BAG_PREVIOUS), color=SECONDARY, size=(64, 56), at=(-120, 0)),
        label("Num", "1/1"),
        button("Next", ">", component("Equip", type=BAG_NEXT), color=SECONDARY, size=(64, 56), at=(120, 0)),
        at=at,
    )


def mercenary_bag():
    """A mercenary's bag list "Equips", which its empty slot cells open for their slot."""
    return panel(
        "Equips",
        label("Heading", "选择装备", font=30, color=GOLD, at=(0, 300)),
        bag_list(at=(0, 20)),
        bag_pager(at=(0, -300)),
        close((300, 330)),
        size=(600, 720), active=False,
    )


def slot_cells(at):
    """The nine slot cells "HeroEquip/Eq1".."Eq9" of a unit, three by three."""
    return node("HeroEquip", *(item_cell(f"Eq{n}", at=(-90 + 90 * ((n - 1) % 3), 90 - 90 * ((n - 1) // 3)))
                               for n in range(1, SLOTS + 1)), at=at)


def bulk_sale(at):
    """The quality threshold of the bulk sale, its arrows and the sale button, right of the career opener."""
    return node(
        "OneSell",
        label("Caption", "出售至", font=20, color=MUTED, at=(-80, 0)),
        button("Lower", "<", component("UserPanel", type=SELL_LOWER), color=SECONDARY, size=(48, 48), at=(-10, 0)),
        label("Num", "普通", font=24, size=(100, 40), at=(70, 0)),
        button("Higher", ">", component("UserPanel", type=SELL_HIGHER), color=SECONDARY, size=(48, 48), at=(150, 0)),
        button("Sell", "一键出售", component("UserPanel", type=SELL_ALL), size=(140, 52), font=24, at=(260, 0)),
        at=at,
    )


def vouchers():
    """The account's equipment vouchers, a row each with its claim button."""
    return panel(
        "Vouchers",
        label("Heading", "装备兑换券", font=32, color=GOLD, at=(0, 250)),
        layout("Center", "vertical", spacing=(0, 6), scrolls=True, size=(520, 440), at=(0, -10)),
        close((262, 262)),
        size=(580, 580), active=False,
    )


def character_panel():
    tabs = node("knapsackBtn", *(image(f"Img{n}", "Img/Ui/panel", component("Button"),
                                       component("UserPanel", type=SHOW_SLOT, num=n),
                                       image("Bg", "Img/Bg/EquipBg/Blue", size=(64, 48)),
                                       image("Icon", f"Img/Bg/Equip/{n}", size=(40, 40)),
                                       size=(68, 52), at=(-296 + 74 * (n - 1), 0)) for n in range(1, SLOTS + 1)),
                at=(0, 180))
    return panel(
        "Equip",
        label("Heading", "角色", font=36, color=GOLD, at=(0, 515)),
        slot_cells(at=(-170, 380)),
        # The resistances on one line, between the slot cells and the slot tabs.
        label("Text3", font=20, style=LEFT, size=(640, 30), at=(0, 229)),
        tabs,
        bag_list(at=(0, -110)),
        bag_pager(at=(0, -440)),
        # Before the pages that open over the bag, which cover it.
        forging.opener(),
        bulk_sale(at=(0, -520)),
        node(
            "Btns",
            button("Strengthen", "强化", component("UserPanel", type=OPEN_STRENGTHENING), size=(110, 44), font=22,
                   at=(-270, 0)),
            button("Voucher", "兑换券", component("UserPanel", type=LIST_VOUCHERS), size=(110, 44), font=22,
                   at=(-150, 0)),
            *inventory.openers(),
            at=(0, -586),
        ),
        # Below the top bar, which covers the panel's top edge.
        button("Close", "×", component("Close", type=RESUMES_BATTLE), color=SECONDARY, size=(64, 64), font=40,
               at=(310, 520)),
        item_detail(),
        vouchers(),
        inventory.vip_panel(),
        skill_panel.career_opener(),
        skill_panel.career_page(),
        forging.forge_panel(),
        # Down to the foot of the screen, over the battle's own buttons.
        size=(700, 1240), at=(0, -10), active=False,
    )


def opener():
    return button("Character", "角色", component("UserPanel", type=OPEN_CHARACTER), size=(150, 76), at=(0, -578))


def templates():
    return {
        "Att/Knapsack": item_cell("Knapsack", SHOW, component("DelTransform")),
        "Att/BossEquip": image(
            "BossEquip", "Img/Ui/panel", component("Button"), component("Equip", type=CATALOGUE_ENTRY),
            component("DelTransform"),
            node("Left", image("EquipImg", None, size=(36, 36)), at=(-220, 0)),
            label("Text", font=24, style=LEFT, size=(420, 38), at=(20, 0)),
            color=INSET, size=(500, 38),
        ),
        "Att/Voucher": image(
            "Voucher", "Img/Ui/panel", component("DelTransform"),
            label("Name", font=24, style=LEFT, size=(300, 40), at=(-100, 0)),
            label("Num", font=24, color=GOLD, size=(80, 40), at=(110, 0)),
            button("Btn", "领取", component("UserPanel", type=CLAIM_VOUCHER), size=(110, 48), font=24, at=(190, 0)),
            color=INSET, size=(500, 56),
        ),
        "Att/EquipText": label("EquipText", "", component("DelTransform"), font=22, style=LEFT, size=(440, 30)),
    }
