"""The dungeon panel, the gains panel, the boss-skill panel and the career-skill offers."""

from tables.account import STUNTS

from .nodes import GOLD, INSET, LEFT, MUTED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, panel

# Roles, as town/Dungeons.h, town/SecretRealm.h, town/Dimension.h and progression/Drug.h name them.
SHOW_DUNGEONS, ENTER_DUNGEON, BOSS_SKILLS, EMPTY_SLOT = 1, 2, 3, 4
SHOW_REALMS, PREVIOUS_PAGE, NEXT_PAGE, SHOW_WAVE_REALMS, TRAITS = 6, 7, 8, 11, 12
LOWER, HIGHER, ENTER = 2, 3, 4
BUY_STUNT, BUY_OFFER, REDRAW, DELETE, CHOOSE = 1, 3, 4, 5, 6
OPEN_POTION_BAG = 5
ENTRY_BY_AD = 6
RESUMES_BATTLE = 1


def close(at, resumes=False):
    role = component("Close", type=RESUMES_BATTLE) if resumes else component("Close")
    return button("Close", "×", role, color=SECONDARY, size=(56, 56), font=36, at=at)


def dungeon_panel():
    tabs = node(
        "Tabs",
        *(button(name, text, component("Dungeons", type=role), color=SECONDARY, size=(170, 60), font=26, at=(x, 0))
          for name, text, role, x in (("Dungeon", "地下城", SHOW_DUNGEONS, -190), ("Realm", "秘境", SHOW_REALMS, 0),
                                      ("Waves", "大秘境", SHOW_WAVE_REALMS, 190))),
        at=(0, 330),
    )
    pager = node(
        "Page",
        button("Left", "<", component("Dungeons", type=PREVIOUS_PAGE), color=SECONDARY, size=(64, 56), at=(-120, 0)),
        label("Num", "1/1"),
        button("Right", ">", component("Dungeons", type=NEXT_PAGE), color=SECONDARY, size=(64, 56), at=(120, 0)),
        at=(0, -250), active=False,
    )
    ad_offer = panel(
        "AdDungeons",
        label("Text", "今日免费次数已用完，观看广告进入", size=(400, 70), at=(0, 30)),
        button("Btn", "观看", component("AdBottom", type=ENTRY_BY_AD, cav="../../../Ad"), size=(160, 64), at=(0, -50)),
        close((212, 92)),
        size=(480, 240), active=False,
    )
    return panel(
        "DungeonPanel",
        label("Heading", "地下城", font=36, color=GOLD, at=(0, 400)),
        tabs,
        label("SyNum", font=24, color=MUTED, at=(0, 275)),
        layout("Dungeons", "vertical", spacing=(0, 8), scrolls=True, size=(420, 480), at=(0, 20)),
        layout("Dungeons2", "vertical", spacing=(0, 8), scrolls=True, size=(560, 480), at=(0, 20), active=False),
        pager,
        node("Drug", at=(0, -340)),
        ad_offer,
        close((282, 402), resumes=True),
        size=(640, 880), active=False,
    )


def boss_skill_panel():
    return panel(
        "EnemySkill",
        label("Heading", "首领信息", font=36, color=GOLD, at=(0, 250)),
        layout("Skills", "vertical", spacing=(0, 8), scrolls=True, size=(520, 420), at=(0, -20)),
        close((262, 252), resumes=True),
        size=(580, 580), active=False,
    )


def gains_panel():
    return panel(
        "DayExp",
        label("Heading", "离线收益", font=36, color=GOLD, at=(0, 150)),
        label("Title", font=24, style=TOP_LEFT, size=(500, 200), at=(0, 0)),
        close((262, 152), resumes=True),
        size=(580, 380), active=False,
    )


def career_panel():
    stunts = node(
        "Stunts",
        *(button(f"Stunt{stunt}", name, component("Dimension", type=BUY_STUNT, id=str(stunt)), color=SECONDARY,
                 size=(100, 48), font=22, at=(-250 + 100 * ((stunt - 1) % 6), -30 - 56 * ((stunt - 1) // 6)))
          for stunt, (name, _) in STUNTS.items()),
        at=(0, -250),
    )
    deleting = panel(
        "DelCareerSkills",
        label("Heading", "技能栏已满，选择要删除的技能", font=26, color=GOLD, at=(0, 220)),
        layout("DelCareerAll", "vertical", spacing=(0, 8), size=(420, 320), at=(0, 20)),
        button("DelBtn", "删除", component("Dimension", type=DELETE), size=(160, 64), at=(0, -200)),
        close((232, 232)),
        size=(520, 520), active=False,
    )
    return panel(
        "CareerSkills",
        label("Heading", "职业技能", font=36, color=GOLD, at=(0, 400)),
        layout("Skills", "vertical", spacing=(0, 8), size=(580, 420), at=(0, 120)),
        image("Money", "Img/Ui/coin", size=(40, 40), at=(60, -130)),
        label("Num", "0", style=LEFT, size=(160, 40), at=(170, -130)),
        button("Redraw", "刷新", component("Dimension", type=REDRAW), size=(160, 64), at=(-120, -130)),
        label("StuntHeading", "更换绝技（10000金币）", font=22, color=MUTED, at=(0, -210)),
        stunts,
        deleting,
        close((282, 402)),
        size=(640, 880), at=(0, 0), active=False,
    )


def opener():
    return button("Dungeon", "地下城", component("Dungeons", type=SHOW_DUNGEONS), color=SECONDARY, size=(120, 64),
                  font=26, at=(290, 50))


def templates():
    def row_label(name, text="", **keys):
        return label(name, text, font=22, style=LEFT, **keys)

    return {
        "Dungeons/Dungeon": button("Dungeon", "", component("Dungeons"), component("DelTransform"), size=(400, 64)),
        "Att/Sideline/SecretRealm": node(
            "SecretRealm", component("DelTransform"),
            button("Btn", "", component("SecretRealm", type=ENTER), size=(300, 60), at=(-110, 0)),
            button("Left", "<", component("SecretRealm", type=LOWER), color=SECONDARY, size=(50, 50), at=(90, 0)),
            label("Num", "1", at=(160, 0)),
            button("Right", ">", component("SecretRealm", type=HIGHER), color=SECONDARY, size=(50, 50), at=(230, 0)),
            size=(560, 64),
        ),
        "Att/Sideline/DungeonDrug": node(
            "DungeonDrug",
            image("Kuang", "Img/Ui/panel", image("Bg", "Img/Bg/yj", look={"index": 0}, size=(64, 64)), color=INSET,
                  size=(84, 84), at=(-120, 0)),
            button("Btn", "选择药剂", component("Drug", type=OPEN_POTION_BAG), color=SECONDARY, size=(160, 60), font=24,
                   at=(60, 0)),
            button("Btn1", "取下", component("Dungeons", type=EMPTY_SLOT), color=SECONDARY, size=(160, 60), font=24,
                   at=(60, 0)),
        ),
        "Att/EnemySkillText": node(
            "EnemySkillText", component("DelTransform"),
            row_label("Name", color=GOLD, size=(500, 30), at=(0, 18)),
            row_label("Describe", size=(500, 30), at=(0, -16)),
            size=(500, 70),
        ),
        "Att/Career": image(
            "Career", "Img/Ui/panel", component("DelTransform"),
            image("Image", "Img/Bg/ico", size=(64, 64), at=(-240, 0)),
            row_label("Name", color=GOLD, size=(300, 30), at=(-40, 18)),
            row_label("Describe", size=(300, 30), at=(-40, -18)),
            button("Btn", "学习", component("Dimension", type=BUY_OFFER), size=(120, 56), font=24, at=(215, 0)),
            color=INSET, size=(580, 90),
        ),
        "Att/City/CareerDel": image(
            "CareerDel", "Img/Ui/panel", component("Button"), component("Dimension", type=CHOOSE),
            component("DelTransform"),
            image("Image", "Img/Bg/ico", size=(48, 48), at=(-160, 0)),
            row_label("Name", size=(280, 30), at=(30, 0)),
            color="#FFFFFF2A", size=(420, 64),
        ),
    }
