"""The town's people, the travelling merchant, the quest list and the blind-box panel of "Level"."""

from tables.common import PROFESSION_NAMES
from tables.npcs import NAMES

from .nodes import (
    GOLD, INSET, LEFT, MUTED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, overlay, panel,
)

# Roles, as the components' headers name them: the merchant's and quests' Task, TaskRole, City and Box.
OPEN_SHOP, NEXT_LINE, BACK_TO_MENU, CLOSE_MERCHANT, TALK = 7, 8, 9, 10, 11
QUEST_LIST, QUEST_DETAIL, COMPLETE_QUEST, SHOP_ITEM, BUY, GIFT_LIST, GIVE = 12, 13, 14, 15, 16, 17, 18
CLOSE_QUESTS = 6
CHURCH, CLOSE_DIALOGUE = 20, 100
TEACHER, LEVELS, TOWN_SHOP, TOWN_SHOP_ITEM, BACK, HOLD_TO_BUY, LEARN, TEACHER_TASK, COMPLETE_TASK, GUILD = range(3, 13)
LEAVE_TOWN = 2
WORKSHOP, CHOOSE_MATERIAL, WORK, BLIND_BOX, RIFT_CHALLENGE, CLOSE_BLIND_BOX = 1, 2, 3, 4, 6, 7
COMBINE, SPLIT = 1, 2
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
               font=40, at=(272, 422)),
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
        button("Close", "确定", component("Box", type=CLOSE_BLIND_BOX), at=(0, -340)),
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


def town_services(y):
    """The teachers, the blind-box stall, the guild and the way out, each one a child of the town's main view."""
    teachers = [button(f"Teacher{profession}", PROFESSION_NAMES[profession] + "导师",
                       component("City", type=TEACHER, num=profession), size=(128, 70), font=24,
                       at=(-280 + 140 * index, y)) for index, profession in enumerate(sorted(PROFESSION_NAMES))]
    return [
        *teachers,
        button("BlindBox", "盲盒", component("Box", type=BLIND_BOX), size=(128, 70), font=24, at=(280, y)),
        button("Guild", "公会", component("City", type=GUILD), color=SECONDARY, size=(200, 76), at=(-150, y - 130)),
        button("Leave", "离开城镇", component("City", type=LEAVE_TOWN), color=SECONDARY, size=(200, 76),
               at=(150, y - 130)),
    ]


def back(at):
    return button("Back", "返回", component("City", type=BACK), color=SECONDARY, size=(200, 76), at=at)


def town_panels(teacher_buttons=None):
    """A teacher's menu, levels, shop and task, the workshop and the guild. `teacher_buttons` maps a profession
    number to a button that only that teacher's menu shows, at the foot of the menu."""
    own = [node(f"Only{profession}", extra, at=(0, -145)) for profession, extra in sorted((teacher_buttons or {}).items())]
    menu = panel(
        "PayGo",
        label("Heading", "导师", font=36, color=GOLD, at=(0, 260)),
        button("Pay", "商店", component("City", type=TOWN_SHOP), at=(0, 160)),
        button("Skill", "学习", component("City", type=LEVELS), at=(0, 60)),
        button("Task", "任务", component("City", type=TEACHER_TASK), at=(0, -40)),
        *own,
        back((0, -255)),
        size=(560, 660), active=False,
    )
    levels = panel(
        "Skills",
        label("Heading", "学习", font=36, color=GOLD, at=(0, 330)),
        layout("Center", "vertical", spacing=(0, 8), size=(560, 560), at=(0, 10)),
        back((0, -330)),
        size=(620, 780), active=False,
    )
    detail = node(
        "Bottom",
        label("Name", font=30, color=GOLD, style=LEFT, size=(400, 40), at=(-60, 90)),
        label("Describe", font=22, style=TOP_LEFT, size=(560, 80), at=(0, 20)),
        image("Money", "Img/Ui/coin", size=(40, 40), at=(-250, -50)),
        image("Masonry", "Img/Ui/diamond", size=(40, 40), at=(-250, -50), active=False),
        label("Num", font=26, color=GOLD, style=LEFT, size=(160, 40), at=(-140, -50)),
        label("UserNum", font=22, color=MUTED, style=LEFT, size=(160, 40), at=(60, -50)),
        button("Btn1", "按住购买", component("City", type=HOLD_TO_BUY), size=(240, 76), at=(0, -130)),
        at=(0, -190), active=False,
    )
    shop = panel(
        "Shop",
        label("Heading", "商店", font=36, color=GOLD, at=(0, 390)),
        node("CenterLeft", layout("Center", "grid", spacing=(8, 8), size=(600, 300)), at=(0, 190)),
        detail,
        back((0, -400)),
        size=(660, 900), active=False,
    )
    task = panel(
        "TeacherTask",
        label("Heading", "导师任务", font=36, color=GOLD, at=(0, 250)),
        label("Describe", font=24, style=TOP_LEFT, size=(560, 120), at=(0, 130)),
        label("Money", font=24, color=GOLD, at=(0, 30)),
        label("Material", font=22, style=TOP_LEFT, size=(560, 80), at=(0, -40)),
        button("Btn", "完成", component("City", type=COMPLETE_TASK), at=(0, -140)),
        back((0, -240)),
        size=(620, 600), active=False,
    )
    side = (120, 120)
    workshop = panel(
        "TaskTs",
        label("Heading", "宝石合成", font=36, color=GOLD, at=(0, 400)),
        node("Tabs",
             button("Combine", "合成", component("Box", type=WORKSHOP, status=COMBINE), size=(160, 64), at=(-90, 0)),
             button("Split", "分解", component("Box", type=WORKSHOP, status=SPLIT), color=SECONDARY, size=(160, 64),
                    at=(90, 0)), at=(0, 320)),
        node("Top",
             node("Left", image("Image", "Img/Bg/EquipBg/Brown", size=side), label("Text", font=22, at=(0, -80)),
                  at=(-180, 0)),
             node("Right", image("Image", "Img/Bg/EquipBg/Brown", size=side), label("Text", font=22, at=(0, -80)),
                  at=(180, 0)),
             button("Btn", "合成", component("Box", type=WORK, status=COMBINE), size=(160, 64), at=(0, 0)),
             at=(0, 160)),
        node("Bottom", layout("Image", "grid", spacing=(8, 8), size=(600, 360)), at=(0, -160)),
        button("Close", "×", component("Close"), color=SECONDARY, size=(64, 64), font=40, at=(296, 406)),
        size=(660, 880), active=False,
    )
    guild = panel(
        "Guild",
        label("Heading", "公会", font=36, color=GOLD, at=(0, 150)),
        label("Text", "冒险者们在这里结伴。想招募佣兵，去找泰罗吧。", font=24, style=TOP_LEFT, size=(500, 120), at=(0, 20)),
        button("Close", "×", component("Close"), color=SECONDARY, size=(64, 64), font=40, at=(266, 156)),
        size=(600, 380), active=False,
    )
    return [menu, levels, shop, task, workshop, guild]


def rift_challenge():
    return button("Challenge", "挑战", component("Box", type=RIFT_CHALLENGE), at=(0, -20))


def town_templates():
    return {
        "Att/City/Skill": panel(
            "Skill", component("DelTransform"),
            label("Name", font=26, style=LEFT, size=(240, 40), at=(-150, 0)),
            node("Image", image("Icon", "Img/Ui/coin", size=(32, 32), at=(-30, 0)),
                 label("Money", font=22, color=GOLD, style=LEFT, size=(90, 36), at=(35, 0)), at=(40, 0)),
            button("Btn", "学习", component("City", type=LEARN), size=(120, 56), font=24, at=(210, 0)),
            # In the button's place when the skill is out of reach.
            label("Lv", font=16, color=MUTED, size=(150, 36), at=(200, 0), active=False),
            color=INSET, size=(560, 76),
        ),
        "Att/City/Pay": image(
            "Pay", "Img/Ui/panel", component("Button"), component("City", type=TOWN_SHOP_ITEM), component("DelTransform"),
            image("Img", None, size=(72, 72)),
            size=(100, 100),
        ),
        "Att/City/HcEquip": image(
            "HcEquip", "Img/Ui/panel", component("Button"), component("Box", type=CHOOSE_MATERIAL),
            component("DelTransform"),
            image("Image", None, size=(64, 64), at=(0, 8)),
            label("Text", font=20, at=(0, -38)),
            color=INSET, size=(100, 100),
        ),
    }
