"""The hero's skill panel, the career page of the character panel, and their row templates."""

from .nodes import GOLD, INSET, LEFT, MUTED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, panel

# Roles of the SkillText buttons, as its header names them.
(OPEN, SHOW, OPEN_CAREER, LEARN, LIST_CAREERS, TRANSFER, CAREER_SKILLS, ACTIVE_TAB, PASSIVE_TAB, ATTRIBUTES,
 LEVEL_UP, AUTO_CAST, LEVEL_UP_WITH_DIAMONDS) = range(1, 14)
RESUMES_BATTLE = 1
ICON = (96, 96)


def skill_text(role):
    return component("SkillText", type=role)


def close(at, **fields):
    return button("Close", "×", component("Close", **fields), color=SECONDARY, size=(64, 64), font=40, at=at)


def detail():
    """One skill: its name and level, this and the next level's effect, the price and the switch."""
    return panel(
        "Bottom",
        label("Name", font=32, color=GOLD, at=(0, 160)),
        label("Center", font=24, style=TOP_LEFT, size=(580, 170), at=(0, 40)),
        label("UpText", font=24, style=LEFT, size=(320, 40), at=(-120, -100)),
        button("UpBtn", "升级", skill_text(LEVEL_UP), size=(160, 64), at=(200, -100)),
        label("RightText", "自动释放", font=24, style=LEFT, size=(320, 40), at=(-120, -165)),
        image("RightBtn", "Img/Bg/kgt", component("Button"), skill_text(AUTO_CAST), look={"index": 0}, size=(112, 56),
              at=(200, -165)),
        color=INSET, size=(640, 400), at=(0, -260), active=False,
    )


def diamond_offer():
    return panel(
        "MasonrySkill",
        label("Text", font=26, size=(500, 80), at=(0, 50)),
        button("Btn", "确定", skill_text(LEVEL_UP_WITH_DIAMONDS), size=(180, 64), at=(-100, -60)),
        button("Cancel", "取消", component("Close"), color=SECONDARY, size=(180, 64), at=(100, -60)),
        size=(560, 240), at=(0, -260), active=False,
    )


def attribute_sheet():
    text = {"font": 24, "style": TOP_LEFT, "size": (280, 560)}
    return panel(
        "Attribute",
        label("Heading", "属性", font=34, color=GOLD, at=(0, 330)),
        label("Text1", at=(-150, 0), **text),
        label("Text2", at=(150, 0), **text),
        close((280, 330)),
        size=(640, 740), active=False,
    )


def skill_panel():
    def tab(name, text, role, x):
        return button(name, text, skill_text(role), color=SECONDARY, size=(150, 64), font=28, at=(x, 420))

    return panel(
        "SkillPanel",
        label("Heading", "技能", font=36, color=GOLD, at=(0, 500)),
        tab("Active", "主动", ACTIVE_TAB, -240),
        tab("Passive", "被动", PASSIVE_TAB, -80),
        tab("Attributes", "属性", ATTRIBUTES, 240),
        layout("Center", "grid", spacing=(12, 12), scrolls=True, size=(640, 480), at=(0, 150)),
        detail(),
        diamond_offer(),
        attribute_sheet(),
        close((310, 500), type=RESUMES_BATTLE),
        size=(700, 1100), active=False,
    )


def career_page():
    """The career's skills to learn, the careers that follow it, and one career's skills."""
    learning = node(
        "SkillUp",
        layout("Center", "vertical", spacing=(0, 8), scrolls=True, size=(640, 800), at=(0, 40)),
        label("LevelText", font=26, color=MUTED, at=(0, -460)),
        button("Image", "转职", skill_text(LIST_CAREERS), at=(0, -460)),
    )
    choices = node(
        "WorkGo", layout("Transfers", "vertical", spacing=(0, 8), scrolls=True, size=(640, 900), at=(0, -20)), active=False,
    )
    skills = panel(
        "Sc",
        label("Heading", "职业技能", font=34, color=GOLD, at=(0, 420)),
        layout("Center", "vertical", spacing=(0, 8), scrolls=True, size=(600, 780), at=(0, -20)),
        close((280, 420)),
        color=INSET, size=(640, 900), active=False,
    )
    return panel(
        "Work",
        label("Heading", "职业", font=36, color=GOLD, at=(0, 500)),
        learning, choices, skills,
        close((310, 500)),
        size=(700, 1100), active=False,
    )


def skill_opener():
    return button("Skill", "技能", skill_text(OPEN), color=SECONDARY, size=(120, 64), font=26, at=(160, -30))


def career_opener():
    return button("Career", "职业", skill_text(OPEN_CAREER), color=SECONDARY, size=(150, 64), font=26, at=(-200, -530))


def row(name, *parts, size=(620, 110)):
    return panel(name, component("DelTransform"), image("Ico", "Img/Bg/ico", look={"index": 0}, size=(80, 80), at=(-250, 0)),
                 label("Name", font=26, color=GOLD, style=LEFT, size=(330, 36), at=(-35, 26)),
                 label("Describe", font=20, style=TOP_LEFT, size=(330, 50), at=(-35, -20)), *parts, color=INSET, size=size)


def templates():
    return {
        "Att/SkillText": image("SkillText", "Img/Bg/ico", component("Button"), skill_text(SHOW), component("DelTransform"),
                               look={"index": 0}, size=ICON),
        "Att/SkillStudy": row(
            "SkillStudy",
            label("StudyText", font=20, color=MUTED, size=(150, 60), at=(225, 0)),
            button("StudyBtn", "学习", skill_text(LEARN), size=(130, 60), font=26, at=(225, 0)),
        ),
        "Att/Transfer": panel(
            "Transfer", component("DelTransform"),
            image("Img", None, size=(120, 120), at=(-240, 0)),
            label("Name", font=28, color=GOLD, style=LEFT, size=(300, 36), at=(-20, 40)),
            label("Describe", font=20, style=TOP_LEFT, size=(300, 80), at=(-20, -20)),
            button("TransferGo", "转职", skill_text(TRANSFER), size=(130, 56), font=26, at=(230, 32)),
            button("TransferSkill", "技能", skill_text(CAREER_SKILLS), color=SECONDARY, size=(130, 56), font=26,
                   at=(230, -32)),
            color=INSET, size=(620, 150),
        ),
        "Att/SkillContent": row("SkillContent", size=(580, 110)),
    }
