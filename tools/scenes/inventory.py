"""The materials bag, the VIP gifts and the artifact list, with the character panel's openers of them."""

from .nodes import GOLD, INSET, LEFT, SECONDARY, TOP_LEFT, button, canvas, component, image, label, layout, node, panel

# Roles, as the components' headers name them.
OPEN_BAG, SHOW_MATERIAL, BAG_PREVIOUS, BAG_NEXT = 1, 2, 3, 4
CLAIM_GIFT, SHOW_GIFTS = 1, 2
LESSER_GIFT, GREATER_GIFT = 1000, 1001
OPEN_ARTIFACTS, FIRST_ARTIFACT_PAGE, ARTIFACT_PREVIOUS, ARTIFACT_NEXT = 1, 2, 3, 4
NOT_OWNED, OWNED = 1, 2


def close(at):
    return button("Close", "×", component("Close"), color=SECONDARY, size=(56, 56), font=36, at=at)


def openers():
    """The buttons of the character panel's bottom row that open these screens."""
    keys = {"size": (110, 44), "font": 22}
    return (
        button("Knapsack", "材料", component("Knapsack", type=OPEN_BAG), at=(-30, 0), **keys),
        button("Artifact", "神器", component("Artifact", type=OPEN_ARTIFACTS, num=NOT_OWNED), at=(90, 0), **keys),
        button("Vip", "VIP", component("Vip", type=SHOW_GIFTS, tra="../../Vip"), at=(210, 0), **keys),
    )


def vip_panel():
    def gift(name, gift_id, text, x):
        return button(name, text, component("Vip", type=CLAIM_GIFT, id=gift_id), size=(220, 76), font=26, at=(x, -40))

    return panel(
        "Vip",
        label("Heading", "VIP礼包", font=32, color=GOLD, at=(0, 110)),
        label("Text", "VIP2可领取传说装备，VIP3可领取更强的一件", font=22, at=(0, 50)),
        gift("Gift1000", LESSER_GIFT, "VIP2礼包", -120),
        gift("Gift1001", GREATER_GIFT, "VIP3礼包", 120),
        close((262, 132)),
        size=(580, 320), active=False,
    )


def pager(kind, previous, following, at, **fields):
    return node(
        "Page",
        button("Left", "<", component(kind, type=previous, **fields), color=SECONDARY, size=(64, 56), at=(-120, 0)),
        label("Num", "1/1"),
        button("Right", ">", component(kind, type=following, **fields), color=SECONDARY, size=(64, 56), at=(120, 0)),
        at=at,
    )


def materials_bag():
    """The materials the hero holds, 35 a page, with the one clicked described at the bottom."""
    return panel(
        "KnapsackPanel",
        label("Heading", "材料", font=36, color=GOLD, at=(0, 470)),
        layout("Knapsacks", "grid", spacing=(8, 8), size=(560, 560), at=(0, 120)),
        label("BottomText", font=22, style=TOP_LEFT, size=(560, 150), at=(0, -280)),
        pager("Knapsack", BAG_PREVIOUS, BAG_NEXT, at=(0, -420)),
        close((292, 482)),
        size=(640, 1020), active=False,
    )


def artifacts():
    """Every artifact of the table, owned or not, five a page; the tabs choose which."""
    tabs = node(
        "Tabs",
        button("NotOwned", "未拥有", component("Artifact", type=FIRST_ARTIFACT_PAGE, num=NOT_OWNED), color=SECONDARY,
               size=(180, 60), font=26, at=(-100, 0)),
        button("Owned", "已拥有", component("Artifact", type=FIRST_ARTIFACT_PAGE, num=OWNED), color=SECONDARY,
               size=(180, 60), font=26, at=(100, 0)),
        at=(0, 400),
    )
    window = panel("Window", label("Heading", "神器", font=36, color=GOLD, at=(0, 470)), size=(640, 1020))
    return canvas(
        "Artifacts",
        image("Shade", None, color="#00000060", size=(720, 1280), look={"blocksPointer": True}),
        window,
        tabs,
        layout("Center", "vertical", spacing=(0, 8), size=(600, 700), at=(0, 0)),
        pager("Artifact", ARTIFACT_PREVIOUS, ARTIFACT_NEXT, at=(0, -420), num=NOT_OWNED),
        close((292, 482)),
        active=False,
    )


def templates():
    return {
        "Att/KnapsackBtn": image(
            "KnapsackBtn", "Img/Ui/panel", component("Button"), component("Knapsack", type=SHOW_MATERIAL),
            component("DelTransform"),
            # The count below the picture, which holds the material's name at its foot.
            image("Equip", "Img/Bg/b1", look={"index": 0}, size=(56, 56), at=(0, 10)),
            label("Num", font=18, style={"outline": True}, size=(70, 22), at=(0, -32)),
            color=INSET, size=(72, 92),
        ),
        "Home/Artifact": image(
            "Artifact", "Img/Ui/panel", component("DelTransform"),
            node("Left", image("EquipImg", None, size=(96, 96)), at=(-240, 0)),
            label("Name", font=26, color=GOLD, style=LEFT, size=(440, 34), at=(50, 44)),
            label("Num", font=22, style=LEFT, size=(440, 28), at=(50, 10)),
            label("Describe", font=20, style=TOP_LEFT, size=(440, 56), at=(50, -36)),
            color=INSET, size=(600, 130),
        ),
    }
