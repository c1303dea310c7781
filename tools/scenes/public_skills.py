"""Public skills and talents: bought in "Home", carried into battle in "Level"."""

from .nodes import (
    GOLD, INSET, LEFT, LIFE, MUTED, OUTLINED, SECONDARY, TOP_LEFT, button, component, image, label, layout, node, overlay,
    panel,
)

# Roles of the PublicSkill buttons of "Home" and the AttPublicSkill buttons of "Level", as their headers name them.
(NOT_OWNED_TAB, OWNED_TAB, PREVIOUS_PAGE, NEXT_PAGE, BUY_SKILL, OPEN_TALENTS, SHOW_TALENT, BUY_TALENT,
 DELETE_ALL, DELETE_ALL_CONFIRMED) = range(1, 11)
OPEN, LIST, SHOW, CARRY, AUTO_CAST = range(1, 6)
RESUMES_BATTLE = 1
ROWS_PER_PAGE = 7
# Rows of skills that the hero leaves behind, and talents not open yet.
LEFT_BEHIND = "#F5F5F554"
LOCKED = "#6E6E6E"


def public_skill(role, **fields):
    return component("PublicSkill", type=role, **fields)


def att_public_skill(role):
    return component("AttPublicSkill", type=role)


def close(at, **fields):
    return button("Close", "×", component("Close", **fields), color=SECONDARY, size=(64, 64), font=40, at=at)


def diamond_price(name, at, font=24):
    """A diamond and the price beside it; the label is the first text inside."""
    return node(name, image("Icon", "Img/Ui/diamond", size=(32, 32), at=(-40, 0)),
                label("Text", font=font, color=GOLD, style=LEFT, size=(80, 32), at=(20, 0)), at=at)


# "Home".

def delete_question():
    """What "删除所有数据" asks first: a shade over the whole screen, so that a second click where the first one
    landed meets it, with the confirmation far above that place."""
    return overlay(
        "DeleteAsk",
        panel("Window", color=INSET, size=(600, 400), at=(0, 170)),
        label("Heading", "删除所有数据？", font=34, color=LIFE, at=(0, 320)),
        label("Text", "本设备上的英雄、账号名、砖石和所有设置都将被删除，且无法恢复。已上传的英雄留在原来的游客账号中，"
              "删除后无法再找回。", font=24, style=TOP_LEFT, size=(540, 130), at=(0, 220)),
        button("Cancel", "取消", component("Close"), color=SECONDARY, size=(200, 72), at=(-140, 60)),
        button("Confirm", "确认删除", public_skill(DELETE_ALL_CONFIRMED), color=LIFE, size=(200, 72), at=(140, 60)),
    )


def skills_panel():
    def tab(name, text, role, x):
        return button(name, text, public_skill(role), color=SECONDARY, size=(200, 64), font=28, at=(x, 420))

    pager = node(
        "Bottom",
        button("Left", "<", public_skill(PREVIOUS_PAGE, pagenum=NOT_OWNED_TAB), color=SECONDARY, size=(64, 56), at=(-120, 0)),
        label("Page", "1/1"),
        button("Right", ">", public_skill(NEXT_PAGE, pagenum=NOT_OWNED_TAB), color=SECONDARY, size=(64, 56), at=(120, 0)),
        at=(0, -420),
    )
    return panel(
        "PublicSkills",
        label("Heading", "公共技能", font=36, color=GOLD, at=(0, 495)),
        tab("NotOwned", "未拥有", NOT_OWNED_TAB, -110),
        tab("Owned", "已拥有", OWNED_TAB, 110),
        layout("SkillGrid", "vertical", spacing=(0, 6), size=(640, ROWS_PER_PAGE * 104 + 6 * 6), at=(0, -10)),
        pager,
        button("DeleteAll", "删除所有数据", public_skill(DELETE_ALL), color=LIFE, size=(220, 52), font=22, at=(0, -500)),
        close((296, 496)),
        delete_question(),
        size=(680, 1100), active=False,
    )


def talents_panel():
    detail = panel(
        "Bottom",
        label("Name", font=30, color=GOLD, at=(0, 90)),
        label("Describe", font=22, style=TOP_LEFT, size=(600, 90), at=(0, 15)),
        diamond_price("Image", (-120, -80)),
        button("Btn", "升级", public_skill(BUY_TALENT), size=(180, 64), at=(150, -80)),
        color=INSET, size=(640, 250), at=(0, -390), active=False,
    )
    return panel(
        "PublicTalent",
        label("Heading", "天赋", font=36, color=GOLD, at=(0, 495)),
        layout("SkillGrid", "vertical", spacing=(0, 8), scrolls=True, size=(640, 660), at=(0, 120)),
        detail,
        close((296, 496)),
        size=(680, 1100), active=False,
    )


def home_openers():
    return [
        button("PublicSkills", "公共技能", public_skill(NOT_OWNED_TAB), color=SECONDARY, size=(192, 76), at=(-104, -400)),
        button("Talents", "天赋", public_skill(OPEN_TALENTS), color=SECONDARY, size=(192, 76), at=(104, -400)),
    ]


def home_templates():
    return {
        "Home/Skill": panel(
            "Skill", component("DelTransform"),
            image("Ico", "Img/Bg/ico", look={"index": 0}, size=(80, 80), at=(-255, 0)),
            label("Name", font=26, color=GOLD, style=LEFT, size=(200, 34), at=(-95, 30)),
            label("Lv", font=22, style=LEFT, size=(160, 34), at=(105, 30)),
            label("Describe", font=18, style=TOP_LEFT, size=(380, 56), at=(-15, -18)),
            image("Image", "Img/Ui/diamond", size=(28, 28), at=(205, 30)),
            label("Masonry", font=22, color=GOLD, style=LEFT, size=(70, 30), at=(260, 30)),
            button("Btn", "购买", public_skill(BUY_SKILL), size=(110, 48), font=24, at=(245, -22)),
            color=INSET, size=(620, 104),
        ),
        "Home/TalentX": layout("TalentX", "horizontal", component("DelTransform"), spacing=(8, 0), size=(640, 110)),
        "Home/Talent": image(
            "Talent", "Img/Ui/panel", component("Button"), public_skill(SHOW_TALENT),
            image("Image", "Img/Bg/ico", label("Text", font=20, color=LOCKED, style=OUTLINED, at=(0, -38)),
                  look={"index": 0}, color=LOCKED, size=(52, 52), at=(0, 24)),
            label("Lv", font=18, color=MUTED, at=(0, -40)),
            color=INSET, size=(150, 110),
        ),
    }



# "Level".

def user_menu():
    return panel(
        "PublicUser",
        label("Heading", "公共技能", font=36, color=GOLD, at=(0, 150)),
        node(
            "Image",
            label("Cjb", "VIP", font=26, color=GOLD, at=(0, 80), active=False),
            button("Skills", "选择公共技能", att_public_skill(LIST), size=(300, 76), at=(0, -20)),
        ),
        close((236, 156), type=RESUMES_BATTLE),
        size=(540, 380), active=False,
    )


def carry_panel():
    def switch(name, role, x):
        return image(name, "Img/Bg/kgt", component("Button"), att_public_skill(role), look={"index": 0}, size=(112, 56),
                     at=(x, -110))

    detail = panel(
        "Bottom",
        label("Name", font=30, color=GOLD, at=(0, 110)),
        label("Describe", font=22, style=TOP_LEFT, size=(580, 120), at=(0, 10)),
        label("LeftText", "携带", font=24, color=MUTED, at=(-240, -110)),
        switch("LeftBtn", CARRY, -120),
        label("RightText", "自动释放", font=24, color=MUTED, at=(80, -110)),
        switch("RightBtn", AUTO_CAST, 220),
        color=INSET, size=(640, 300), at=(0, -300), active=False,
    )
    return panel(
        "PublicSkill",
        label("Heading", "公共技能", font=36, color=GOLD, at=(0, 470)),
        layout("Skills", "grid", spacing=(12, 12), scrolls=True, size=(640, 520), at=(0, 160)),
        detail,
        close((310, 480), type=RESUMES_BATTLE),
        size=(700, 1020), active=False,
    )


def level_opener():
    return button("Public", "公共", att_public_skill(OPEN), color=SECONDARY, size=(120, 64), font=26, at=(30, -30))


def level_templates():
    return {
        "Att/PublicSkill": image("PublicSkill", "Img/Bg/ico", component("Button"), att_public_skill(SHOW),
                                 look={"index": 0}, color=LEFT_BEHIND, size=(96, 96)),
    }
