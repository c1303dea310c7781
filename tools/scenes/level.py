"""The "Level" scene, with the templates of its lists and notices."""

from tables.common import FORGING
from tables.files import build_tables

from . import achievements
from . import crafting, dungeons, equipment, forging, inventory, mercenary, public_skills, skill_panel, townsfolk
from .nodes import (
    FRIENDLY, GOLD, INSET, LEFT, LIFE, MUTED, OUTLINED, PANEL, PIXELS_PER_UNIT, SCREEN, SECONDARY, SHIELD, TOP_LEFT,
    bar, button, canvas, component, counter, image, label, layout, node, overlay, panel, prompt,
)

# World units. Monsters enter just off the right edge; the fallen mercenary lies far from the lane.
GROUND = 50 / PIXELS_PER_UNIT
START = (-1.4, GROUND)
RALLY = (-0.5, GROUND)
ENTRANCE = (3.4, GROUND)
OFF_STAGE = (0, -50)

THEMES = 9
LAYERS = 4
COMBO_POINTS = 6

# Roles, as the components' headers name them.
TOGGLE_STAY = 10
SAVE_AND_GO_HOME = 9
RESUMES_BATTLE = 1
LOOT_DETAIL = 13
WATCH_AD, OPEN_AD_PANEL, EXCHANGE_DIAMONDS = 0, 1, 2
AD_DIAMONDS, AD_STONE, AD_GOLD = 1, 2, 3
OPEN_TOWN = 1
OPEN_BUILDING, UPGRADE, TIER_ARROW, CLOSE_BUILDING = 0, 1, 2, 7
CLOSE_FIELD_EVENT = 6
LEAVE_RIFT = 8
DRINK = 8
BUILDINGS = ("主城", "教会", "草药园", "石矿场", "木材场", "铁矿场")
PICK_REGION, OPEN_PICKER = 1, 2
REGIONS = 6
# The marker that walks to a click, and the grid it walks on over the lane.
LANE_CELL = 0.4
LANE_CORNER = (-2.8, 1.6)
LANE_SIZE = (14, 5)
# The battle screen's row of openers and quick slots above the board, left to right, in equal cells: the
# features that add to it each bring their own button, and only this order places them.
BATTLE_ROW = ("DrugRed", "DrugBlue", "Quest", "Level", "Public", "Skill", "Mercenary", "Alchemy", "Potions", "City")
ROW_Y = -30
ROW_PITCH = SCREEN[0] // len(BATTLE_ROW)
ROW_CELL = (ROW_PITCH - 6, 62)


def scene():
    clips = {f"clip{n}": f"Audio/clip{n}" for n in range(1, 7)}
    return node(
        "Level",
        component("Tool", defPrompt="Panels/Prompt", attDefPrompt="AttPrompt/Prompt", clickAudio="ClickAudio"),
        component("SaveWarning", prompt="AttPrompt/Prompt"),
        component("AudioSource", music=True),
        component("AttRun", defprompt="Panels", toptra="TopUi", city="City", tasktra="FieldEvent"),
        component("Halo"),
        component("DayExp", tra="Panels"),
        component("AudioAtt", audioTra="BattleAudio", **clips),
        component("EnemyPool", enemyTemplate="Att/Enemy", enemyPools="EnemyPool", topText="Att/TopText", topTexts="TopTexts"),
        node("ClickAudio", component("AudioSource", clip="Audio/click")),
        node("BattleAudio", component("AudioSource")),
        background(),
        node("BossPool", at=ENTRANCE),
        node("EnemyPool", at=ENTRANCE),
        node("Users", at=START),
        node("Call", at=RALLY),
        node("Die", at=OFF_STAGE),
        node("Fire"),
        lane(),
        canvas("Top", label("Text", font=30, style=OUTLINED, at=(0, 525))),
        side_bars("LeftBloods", -262),
        side_bars("RightBloods", 262),
        boss_bar(),
        bottom(),
        in_battle_row(canvas("Left", potion_slot("DrugRed"), potion_slot("DrugBlue"))),
        node("TopTexts", at=(0, 2.75)),
        panels(),
        town(),
        field_event(),
        top_interface(),
        inventory.artifacts(),
        canvas("AttPrompt", prompt("Prompt", at=(0, 120))),
    )


def background():
    layers = [
        image(f"Bg{theme}_{depth}", f"Img/Bg/Map/{theme}_{depth}", size=(720, 640), active=theme == 1)
        for theme in range(1, THEMES + 1)
        for depth in range(1, LAYERS + 1)
    ]
    return canvas("BackGround", component("BackGround", bg="Layers", bgType=2), node("Layers", *layers, at=(0, 240)))


def side_bars(name, x):
    column = component("Layout", kind="vertical", spacing=(0, 6), scrolls=True)
    return canvas(name, column, size=(180, 200), at=(x / PIXELS_PER_UNIT, 300 / PIXELS_PER_UNIT))


def chip(name, text, *parts, **keys):
    return image(name, "Img/Ui/panel", label("Text", text, font=22), *parts, color="#000000A0", size=(130, 40), **keys)


def boss_bar():
    def stat(name, caption, x):
        value = label("Text", font=22, style={**LEFT, **OUTLINED}, size=(140, 30), at=(100, 0))
        return node(name, label("Caption", caption, font=22, color=GOLD, style=OUTLINED), value, at=(x, 418))

    width = (400, 30)
    return canvas(
        "DungeonNum",
        label("Name", font=26, color=GOLD, style=OUTLINED, at=(0, 488)),
        bar("Red", INSET, bar("Image", LIFE, size=width), label("Num", font=22, style=OUTLINED), size=width, at=(0, 454)),
        stat("Att", "攻击", -150),
        stat("Def", "防御", 50),
        chip("BossEquip", "首领掉落", component("Button"), component("Equip", type=equipment.BOSS_CATALOGUE),
             at=(280, 454), active=False),
        chip("SecretTrait", "秘境词缀", component("Button"), component("Dungeons", type=dungeons.TRAITS), at=(-280, 454),
             active=False),
        chip("BossSkill", "首领技能", component("Button"), component("Dungeons", type=dungeons.BOSS_SKILLS), at=(280, 408)),
        active=False,
    )


def bottom():
    width = (560, 38)

    def gauge(name, caption, color, y):
        value = bar("Image", color, label("Text", font=24, style=OUTLINED), size=width)
        return bar(name, INSET, value, label("Caption", caption, color=MUTED, at=(-326, 0)), size=width, at=(50, y))

    stats = node(
        "Top",
        gauge("Life", "生命", LIFE, -130),
        bar(
            "Dun", SHIELD, bar("Image", "#FFE9A0C0", size=(560, 12), fill=0), label("Text", font=18, style=OUTLINED, at=(250, 0)),
            size=(560, 12), at=(50, -105), active=False,
        ),
        gauge("Neng", "能量", "#3F86D9", -184),
        label("ExpCaption", "经验", color=MUTED, at=(-276, -240)),
        label("ExpLv", "0", color="#DE5BD1", style=LEFT, size=(280, 36), at=(-90, -240)),
        label("Tn", style={"align": "right"}, size=(240, 36), at=(210, -240)),
    )
    stars = [
        image(str(n), "Img/Ui/circle", color=GOLD, size=(22, 22), at=(30 * n - 105, -56), active=False)
        for n in range(1, COMBO_POINTS + 1)
    ]
    return in_battle_row(canvas(
        "Bottom",
        image("Board", None, color=PANEL, size=(720, 560), at=(0, -360)),
        stats,
        node("Xing", *stars),
        layout("Tasks", "horizontal", spacing=(4, 0), size=(692, 52), at=(0, -305)),
        button("City", "城镇", component("City", type=OPEN_TOWN), color=SECONDARY, size=(120, 64), font=26, at=(290, -30)),
        townsfolk.quest_opener((-290, -30)),
        button("Level", "选关", component("Level", type=OPEN_PICKER), color=SECONDARY, size=(120, 64), font=26, at=(-160, -30)),
        # Thirty kills' rewards for nothing: kept, but out of reach.
        button("Menu", "秒杀", component("Menu", type=1), color=SECONDARY, size=(120, 64), font=26, at=(-160, -100), active=False),
        node("Btm", image("Tray", "Img/Ui/panel", color=INSET, size=(692, 170), at=(0, -432)),
             layout("Skills", "grid", size=(672, 150), at=(0, -432))),
        button("Gd", "留在此关", component("UserPanel", type=TOGGLE_STAY), size=(216, 76), at=(238, -578)),
        equipment.opener(),
        skill_panel.skill_opener(),
        public_skills.level_opener(),
        *crafting.openers(),
        achievements.opener(),
        dungeons.opener(),
        node(
            "Btn",
            button("GoHome", "保存并返回", component("Dungeons", type=SAVE_AND_GO_HOME), color=SECONDARY, size=(216, 76), at=(-238, -578)),
            mercenary.battle_button(),
        ),
    ))


def in_battle_row(tree):
    """Puts the tree's row members, among its children and theirs, in their cells of the row."""
    for child in tree.get("children", []):
        if child["name"] in BATTLE_ROW:
            child["position"] = (BATTLE_ROW.index(child["name"]) * ROW_PITCH + (ROW_PITCH - SCREEN[0]) // 2, ROW_Y)
            child["size"] = ROW_CELL
        else:
            in_battle_row(child)
    return tree


def potion_slot(name):
    icon = (56, 56)
    return image(
        name, "Img/Ui/panel", component("Button"), component("Drug", type=DRINK),
        image("Image", "Img/Bg/yj", look={"index": 0}, size=icon),
        image("Bk", None, color="#000000A0", look={"fillMethod": "radial", "fill": 0}, size=icon),
        label("Text", style=OUTLINED),
        label("Num", font=20, style=OUTLINED, at=(20, -22)),
        color=INSET, active=False,
    )


def panels():
    material_detail = panel(
        "Knapsack", label("Name", color=GOLD, at=(0, 70)), label("Describe", style=TOP_LEFT, size=(440, 130), at=(0, -30)),
        equipment.close((212, 82)),
        color=INSET, size=(480, 220), active=False,
    )
    result = panel(
        "GameOver",
        label("Heading", "战斗胜利", font=44, color=GOLD, at=(0, 135)),
        layout("Center", "grid", scrolls=True, size=(520, 168), at=(0, 5)),
        button("Btn", "继续", component("GameOver", type=1), at=(0, -132)),
        equipment.tooltip(slot_line=False),
        material_detail,
        color="#232838E8", size=(580, 380), at=(0, 200), active=False,
    )
    # Floating numbers move in world units, so their parent undoes the canvas's scale.
    return canvas(
        "Panels", node("AttText", scale=(PIXELS_PER_UNIT,) * 2), result, equipment.boss_catalogue(), ad_panel(),
        equipment.character_panel(), *mercenary.panels(), inventory.materials_bag(), skill_panel.skill_panel(),
        dungeons.dungeon_panel(), crafting.crafting_panel(), crafting.potion_bag(), public_skills.user_menu(),
        public_skills.carry_panel(), townsfolk.quest_panel(), stage_picker(), achievements.achievements_panel(),
        dungeons.boss_skill_panel(), dungeons.gains_panel(), prompt("Prompt"),
    )


def stage_picker():
    stages = build_tables()["Level"]["1"]
    regions = [
        button(str(number), stages[number]["name"], component("Level", type=PICK_REGION, num=str(number)),
               size=(180, 70), font=26, at=(-195 + 195 * ((number - 1) % 3), 250 - 90 * ((number - 1) // 3)))
        for number in range(1, REGIONS + 1)
    ]
    return panel(
        "Level",
        label("Heading", "选择关卡", font=36, color=GOLD, at=(0, 340)),
        node("Regions", *regions),
        node("LevelRun", layout("Center", "grid", scrolls=True, size=(560, 380)), at=(0, -130), active=False),
        button("Close", "×", component("Close", type=RESUMES_BATTLE), color=SECONDARY, size=(64, 64), font=40, at=(266, 346)),
        size=(620, 760), at=(0, 100), active=False,
    )


def lane():
    columns, rows = LANE_SIZE
    marker = image("Marker", "Img/Ui/circle", component("Yd"), color="#FFFFFF60", size=(0.16, 0.16), at=(1.4, -1.2))
    return node("Lane", component("PathGrid", rows=["." * columns] * rows, cellSize=LANE_CELL), marker, at=LANE_CORNER)


def ad_panel():
    def offer(number, kind, y):
        return panel(
            f"Ad{number}",
            label("Text", style=LEFT, size=(360, 80), at=(-90, 0)),
            button("Btn", "观看", component("AdBottom", type=kind, type2=WATCH_AD, cav="../../.."), size=(150, 70), at=(190, 0)),
            color=INSET, size=(560, 110), at=(0, y),
        )

    return panel(
        "Ad",
        component("RewardedVideo"),
        label("Heading", "观看广告", font=36, color=GOLD, at=(0, 250)),
        node("AdCenter", offer(1, AD_DIAMONDS, 130), offer(2, AD_STONE, 0), offer(3, AD_GOLD, -130)),
        button("Exchange", "50砖石兑换5000金币", component("AdBottom", type2=EXCHANGE_DIAMONDS), size=(400, 76), at=(0, -250)),
        button("Close", "×", component("Close", type=RESUMES_BATTLE), color=SECONDARY, size=(64, 64), font=40, at=(266, 266)),
        size=(620, 620), active=False,
    )


def town():
    screen = {"size": SCREEN, "look": {"blocksPointer": True}}
    buildings = [
        button(f"Building{number}", name, component("UpLevel", type=number, num=OPEN_BUILDING), size=(280, 110),
               at=(-160 + 320 * ((number - 1) % 2), 300 - 160 * ((number - 1) // 2)))
        for number, name in enumerate(BUILDINGS, 1)
    ]
    center = node(
        "Center",
        label("Heading", "城镇", font=44, color=GOLD, at=(0, 500)),
        *buildings,
        townsfolk.npcs(-170),
        *townsfolk.town_services(-300),
    )
    return canvas(
        "City",
        component("CityRun", home="Center", payGo="PayGo", skills="Skills", shop="Shop", Task="TeacherTask"),
        image("Bg", None, color=PANEL, **screen),
        image("Bg2", None, color="#2B2418", active=False, **screen),
        center,
        townsfolk.merchant(),
        *townsfolk.town_panels({FORGING: forging.teacher_opener()}),
        forging.forge_panel(),
        node("UpLevel", building_panel(), active=False),
        mercenary.town_roster(),
        active=False,
    )


def building_panel():
    def line(name, y, width=560, **keys):
        return label(name, size=(width, 40), at=(0, y), **keys)

    def arrow(name, text, x):
        return button(name, text, component("UpLevel", num=TIER_ARROW), color=SECONDARY, size=(64, 64), at=(x, 0))

    return panel(
        "Image5",
        line("Name", 190, width=440, font=36, color=GOLD),
        line("Lv", 130),
        line("UpNum", 70, font=22),
        line("Num", 10),
        node("Type", label("TypeName", size=(240, 40)), arrow("Left", "<", -170), arrow("Right", ">", 170), at=(0, -55)),
        townsfolk.church_npc(),
        label("Ktln2", "!", font=36, color=GOLD, at=(-250, 190), active=False),
        button("Up", "升级", component("UpLevel", num=UPGRADE), at=(0, -150)),
        button("Close", "×", component("UpLevel", type=CLOSE_BUILDING, num=OPEN_BUILDING), color=SECONDARY, size=(64, 64),
               font=40, at=(262, 202)),
        size=(620, 480),
    )


def field_event():
    width = (440, 30)
    yes_no = node(
        "Btns",
        button("Btn1", "是", component("Task", tra="../../.."), size=(200, 76), at=(-120, -90)),
        button("Btn2", "否", component("Task", type=CLOSE_FIELD_EVENT, tra="../../.."), color=SECONDARY, size=(200, 76),
               at=(120, -90)),
    )
    # The battle screen stays out of reach until the event is closed, as the battle is paused.
    return canvas(
        "FieldEvent",
        image("Shade", None, color="#00000060", size=SCREEN, look={"blocksPointer": True}),
        panel("Window", size=(560, 320)),
        node("Num1", label("Text", size=(500, 150), at=(0, 40)), yes_no),
        bar("Num2", INSET, bar("Neng", FRIENDLY, size=width, fill=0), size=width, active=False),
        active=False,
    )


def top_interface():
    portrait = {"size": (280, 280), "at": (190, -20)}
    speech = label("Text", "", component("PlotText"), font=30, style=TOP_LEFT, size=(620, 170), at=(0, 50))
    buttons = townsfolk.dialogue_buttons()
    return canvas(
        "TopUi",
        image("Bar", None, color=PANEL, size=(720, 80), at=(0, 600)),
        node("TopMoney", counter("Money", "Img/Ui/coin", (-226, 600)), counter("Masonry", "Img/Ui/diamond", (226, 600))),
        button("AdBtn", "广告", component("AdBottom", type2=OPEN_AD_PANEL, cav="../../Panels/Ad"), size=(170, 56), font=26, at=(0, 600)),
        overlay(
            "Task",
            image("Right", "Img/Bg/Mercenary/1", **portrait),
            image("Right2", "Img/Bg/Task/6", active=False, **portrait),
            panel("Bottom", speech, buttons, size=(680, 330), at=(0, -325)),
        ),
        overlay(
            "Dimension",
            panel(
                "Window",
                label("Heading", "次元之地", font=40, color=GOLD, at=(0, 120)),
                label("Text", "次元之地探索异常凶险", at=(0, 50)),
                townsfolk.rift_challenge(),
                button("Leave", "离开", component("Box", type=LEAVE_RIFT), color=SECONDARY, at=(0, -120)),
                size=(560, 360),
            ),
        ),
        townsfolk.blind_box(),
        dungeons.career_panel(),
        overlay("Load", label("Text", "加载中…", font=36)),
    )


def side_bar(color, *extras):
    size = (180, 28)
    fills = [bar("Green", color, size=size), *(bar(name, tint, size=size, fill=0, active=shown) for name, tint, shown in extras)]
    return node("Bar", component("Anim"), bar("Red", INSET, *fills, label("Text", font=20, style=OUTLINED), size=size), size=size)


def templates():
    return {
        **equipment.templates(),
        **crafting.templates(),
        **forging.templates(),
        **townsfolk.templates(),
        **inventory.templates(),
        **mercenary.templates(),
        **townsfolk.town_templates(),
        **achievements.templates(),
        **dungeons.templates(),
        "Att/Sideline/LeftBlood": side_bar(FRIENDLY, ("Shield", SHIELD, True), ("Fh", GOLD, False)),
        "Att/Sideline/RightBlood": side_bar(LIFE),
        "Att/Sideline/Task": button("Task", "", component("Task"), color=SECONDARY, size=(112, 52), font=22),
        "Att/OverEquip": image(
            "OverEquip", "Img/Ui/panel", component("Button"), component("Equip", type=LOOT_DETAIL), component("DelTransform"),
            image("EquipImg", None, size=(64, 64)),
            color=INSET, size=(80, 80),
        ),
        "Att/LevelNum": button("LevelNum", "", component("Level"), size=(100, 64), font=28),
        "Att/TopText": label("TopText", "", component("TopText"), font=0.2, style=OUTLINED),
        # The desktop's stand-in for a rewarded video, which the engine shows without the game's help.
        "Ad/Video": canvas(
            "Video", component("Image", color="#05060AF5", blocksPointer=True),
            node("Text", component("Label", text="广告", fontSize=96, color=MUTED)),
            node("Count", component("Label", text="3", fontSize=48, color=GOLD), at=(0, -140)),
            size=SCREEN,
        ),
    }
