"""The town's people, the travelling merchant, the quest list and the blind-box panel of "Level"."""

from tables.npcs import NAMES

from .nodes import (
    GOLD, INSET, LEFT, MUTED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, overlay, panel,
)

# Roles, as the components' headers name them.
OPEN_SHOP, NEXT_LINE, BACK_TO_MENU, CLOSE_MERCHANT, TALK = 7, 8, 9, 10, 11
QUEST_LIST, QUEST_DETAIL, COMPLETE_QUEST, SHOP_ITEM, BUY, GIFT_LIST, GIVE = 12, 13, 14, 15, 16, 17, 18
CLOSE_QUESTS = 6
CHURCH, CLOSE_DIALOGUE = 20, 100
FAVOUR = "#E56BA5"
PORTRAIT = (84, 84)


def npc(number, x, y):
    return image(
        f"Npc{number}", f"Img/Bg/Task/{number}", component("Button"), component("TaskRole", type=number),
        label("Name", NAMES[number], font=20, color=GOLD, at=(0, -56)), size=PORTRAIT, at=(x, y),
    )


def npcs(y):
    """The seven mentors in a row."""
    return node("Npcs", *(npc(number, -306 + 102 * (number - 1), 0) for number in sorted(NAMES)), at=(0, y))


def church_npc():
    """The church's priestess on the church's building panel, shown by the panel itself."""
    return button("Ktln", "捐献可以获得教会的祝福", component("TaskRole", type=CHURCH), size=(420, 64), font=22,
                  at=(0, -55), active=False)


def quest_opener(at):
    return button("Quest", "任务", component("Task", type=QUEST_LIST, tra="../../Panels/Quests"), color=SECONDARY,
                  size=(120, 64), font=26, at=at)


def quest_panel():
    content = node(
        "Content",
        label("Name", font=34, color=GOLD, at=(0, 330)),
        label("Describe", font=24, style=TOP_LEFT, size=(560, 120), at=(0, 220)),
        label("Mb", font=24, style=TOP_LEFT, size=(560, 120), at=(0, 80)),
        label("Reward", font=24, color=GOLD, style=TOP_LEFT, size=(560, 90), at=(0, -50)),
        node("Bottom", button("Wc", "完成", component("Task", type=COMPLETE_QUEST, tra="../../.."), active=False),
             at=(0, -250)),
        button("Back", "返回", component("Task", type=QUEST_LIST, tra="../.."), color=SECONDARY, size=(160, 64),
               at=(0, -350)),
        active=False,
    )
    return panel(
        "Quests",
        label("Heading", "任务", font=36, color=GOLD, at=(0, 420)),
        layout("List", "vertical", spacing=(0, 8), scrolls=True, size=(580, 720), at=(0, 0)),
        content,
        button("Close", "×", component("Task", type=CLOSE_QUESTS, tra=".."), color=SECONDARY, size=(64, 64),
               font=40, at=(276, 426)),
        size=(620, 920), active=False,
    )


def merchant():
    favour = node(
        "Top",
        label("Left", font=26, color=FAVOUR, style=LEFT, size=(300, 40), at=(-100, 0)),
        label("Right", font=22, size=(200, 40), at=(200, 0)),
        image("Red", "Img/Ui/bar", image("Image", "Img/Ui/bar", color=FAVOUR, look={"fill": 0}, size=(560, 20)),
              color=INSET, size=(560, 20), at=(0, -36)),
        at=(0, 440),
    )
    menu = node(
        "Task",
        button("Talk", "交谈", component("Task", type=TALK, tra="../.."), at=(0, 120)),
        button("Shop", "商店", component("Task", type=OPEN_SHOP, tra="../.."), at=(0, 0)),
        button("Gifts", "送礼", component("Task", type=GIFT_LIST, tra="../../Gifts"), at=(0, -120)),
    )
    dialogue = panel(
        "BottomText",
        label("Text", font=28, style=TOP_LEFT, size=(620, 170), at=(0, 50)),
        button("Btn", "继续", component("Task", type=NEXT_LINE, tra="../.."), size=(200, 76), at=(190, -105)),
        button("Btn1", "返回", component("Task", type=BACK_TO_MENU, tra="../.."), color=SECONDARY, size=(200, 76),
               at=(-190, -105), active=False),
        size=(680, 330), at=(0, -230), active=False,
    )
    shop = panel(
        "Shop",
        label("Heading", "商店", font=36, color=GOLD, at=(0, 350)),
        layout("Center", "grid", spacing=(8, 8), size=(600, 360), at=(0, 130)),
        label("Describe", font=22, style=TOP_LEFT, size=(600, 120), at=(0, -120)),
        image("Money", "Img/Bg/t5", label("Text", font=26, color=GOLD, style=LEFT, size=(200, 40), at=(124, 0)),
              size=(40, 40), at=(-60, -210)),
        button("Btn", "购买", component("Task", type=BUY), size=(200, 76), at=(-130, -320)),
        button("Back", "返回", component("Task", type=BACK_TO_MENU, tra="../.."), color=SECONDARY, size=(200, 76),
               at=(130, -320)),
        size=(660, 800), at=(0, -20), active=False,
    )
    gifts = panel(
        "Gifts",
        label("Heading", "送礼", font=36, color=GOLD, at=(0, 250)),
        layout("Image", "vertical", spacing=(0, 8), size=(560, 360), at=(0, 20)),
        button("Back", "返回", component("Task", type=BACK_TO_MENU, tra="../.."), color=SECONDARY, size=(200, 76),
               at=(0, -240)),
        size=(620, 600), active=False,
    )
    return node(
        "Merchant",
        label("Heading", "旅行商人", font=44, color=GOLD, at=(0, 540)),
        favour, menu, dialogue, shop, gifts,
        button("Close", "离开", component("Task", type=CLOSE_MERCHANT, tra="../.."), color=SECONDARY, at=(0, -540)),
        active=False,
    )


def dialogue_buttons():
    """The accept button, the NPC's service and the way out of the dialogue panel."""
    return node(
        "Btns",
        button("BoxBtn", "", component("Box"), size=(200, 76), at=(210, 0), active=False),
        button("Task", "接受任务", component("TaskRole"), size=(200, 76), at=(0, 0), active=False),
        button("Image", "离开", component("TaskRole", type=CLOSE_DIALOGUE), color=SECONDARY, size=(200, 76),
               at=(-210, 0), active=False),
        at=(0, -105),
    )


def blind_box():
    """What a blind box or a challenge gave: a bundle of materials or an item."""
    materials = panel(
        "Knapsack", label("Name", font=30, color=GOLD, at=(0, 50)),
        label("Describe", font=22, style=TOP_LEFT, size=(440, 90), at=(0, -30)),
        color=INSET, size=(480, 200), active=False,
    )
    item = panel(
        "EquipContent",
        node("Top", node("Left", image("EquipImg", None, size=(84, 84)), at=(-180, 0)),
             label("Name", font=30, style=LEFT, size=(280, 40), at=(50, 20)),
             label("Lv", font=22, style=LEFT, size=(280, 32), at=(50, -22)), at=(0, 220)),
        layout("Center", "vertical", spacing=(0, 2), size=(440, 200), at=(0, 60)),
        label("Describe", font=20, style=TOP_LEFT, size=(440, 90), at=(0, -100)),
        layout("Tz", "vertical", spacing=(0, 2), size=(440, 80), at=(0, -200)),
        color=INSET, size=(480, 540), active=False,
    )
    return overlay(
        "BlindBox",
        label("Heading", "获得", font=40, color=GOLD, at=(0, 340)),
        materials, item,
        button("Close", "确定", component("Close"), at=(0, -340)),
    )


def templates():
    return {
        "Att/City/TaskList": panel(
            "TaskList", component("DelTransform"),
            label("Text", font=26, style=LEFT, size=(380, 50), at=(-80, 0)),
            button("Image", "查看", component("Task", type=QUEST_DETAIL), size=(140, 60), font=24, at=(200, 0)),
            color=INSET, size=(560, 80),
        ),
        "Att/City/ShopBtn": image(
            "ShopBtn", "Img/Ui/panel", component("Button"), component("Task", type=SHOP_ITEM),
            component("DelTransform"),
            image("Ico", None, size=(72, 72), at=(0, 10)),
            label("Text", font=20, color=MUTED, at=(0, -40)),
            color=INSET, size=(110, 110),
        ),
        "Att/Sideline/SendGifts": panel(
            "SendGifts", component("DelTransform"),
            image("Image", None, size=(64, 64), at=(-220, 0)),
            label("Text", font=24, style=LEFT, size=(260, 40), at=(-40, 0)),
            button("Btn", "赠送", component("Task", type=GIVE), size=(150, 64), font=24, at=(190, 0)),
            color=INSET, size=(540, 90),
        ),
    }
