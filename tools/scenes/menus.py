"""The boot scene and "Home", with their row templates."""

from . import public_skills, settings
from .nodes import (
    GOLD, INSET, LEFT, MUTED, OUTLINED, SCREEN, SECONDARY, TOP_LEFT,
    button, canvas, component, counter, image, label, layout, node, overlay, panel, prompt,
)

STARTING_STATS = (("Att", "攻击", 15), ("Def", "防御", 15), ("Life", "生命", 75))
FREE_POINTS = 10
DEFAULT_STUNT = "1"

# Roles, as the components' headers name them.
(NEW_HERO, PREVIOUS_CLASS, NEXT_CLASS, TAKE_POINT_BACK, SPEND_POINT, CONFIRM_POINTS, OPEN_ROSTER,
 OPEN_HERO, CLOSE, CLOSE_CREATION, SELECT_STUNT, CREATE) = range(1, 13)
OPEN_LOGIN, UPLOAD = 1, 2
REGISTER, LOG_IN = 1, 2


def hero(role, **fields):
    return component("Hero", type=role, **fields)


def backdrop():
    return image("Backdrop", "Img/Ui/title", size=SCREEN)


def title():
    return label("Title", "放置勇者", font=104, color=GOLD, style=OUTLINED, at=(0, 350))


def heading(text, y):
    return label("Heading", text, font=36, color=GOLD, at=(0, y))


def close_button(action, at):
    return button("Close", "×", action, color=SECONDARY, size=(64, 64), font=40, at=at)


def boot():
    return canvas(
        "boot",
        component("HomeLogin", defPrompt="Prompt"),
        component("SaveWarning", prompt="Prompt"),
        backdrop(),
        title(),
        label("Hint", "正在连接服务器…\n若长时间没有进入游戏，请检查网络后重新启动", font=24, style=OUTLINED, at=(0, -200)),
        button("LoginBtn", "账号登录", component("MenuButton", type=OPEN_LOGIN), at=(0, -340)),
        node("Login", template="Home/Login"),
        overlay("Version", panel(
            "Window", heading("发现新版本", 70), label("Text", "请更新游戏后再进入", at=(0, -30)), size=(560, 300),
        )),
        prompt("Prompt"),
    )


def home():
    return canvas(
        "Home",
        component("Tool", defPrompt="Prompt", clickAudio="ClickAudio"),
        component("Home"),
        component("SaveWarning", prompt="Prompt"),
        node("ClickAudio", component("AudioSource", clip="Audio/click")),
        backdrop(),
        node("TopBtn", counter("Masonry", "Img/Ui/diamond", (226, 596))),
        start_menu(),
        class_panel(),
        points_panel(),
        stunt_panel(),
        roster_panel(),
        public_skills.skills_panel(),
        public_skills.talents_panel(),
        settings.settings_panel(),
        node("Login", template="Home/Login"),
        prompt("Prompt"),
    )


def start_menu():
    wide = (400, 92)
    return node("Home", title(), node(
        "Menu",
        button("Create", "创建角色", hero(NEW_HERO), size=wide, font=36, at=(0, -60)),
        button("Load", "选择角色", hero(OPEN_ROSTER), size=wide, font=36, at=(0, -176)),
        button("Upload", "上传存档", component("MenuButton", type=UPLOAD), color=SECONDARY, size=(192, 76), at=(-104, -290)),
        button("Account", "账号", component("MenuButton", type=OPEN_LOGIN), color=SECONDARY, size=(192, 76), at=(104, -290)),
        *public_skills.home_openers(),
        settings.opener((0, -510)),
    ))


def class_panel():
    arrow = {"color": SECONDARY, "size": (64, 96), "font": 40}
    return panel(
        "HeroTop",
        heading("选择种族", 215),
        image("HeroImg", "Img/User/1_1", look={"index": 8}, size=(220, 220), at=(-140, 20)),
        label("LeftText", font=40, at=(-140, -140)),
        label("RightText", font=24, style=LEFT, size=(280, 320), at=(124, -20)),
        button("Previous", "<", hero(PREVIOUS_CLASS), at=(-296, 0), **arrow),
        button("Next", ">", hero(NEXT_CLASS), at=(296, 0), **arrow),
        close_button(hero(CLOSE_CREATION), (296, 216)),
        size=(680, 520), at=(0, 290), active=False,
    )


def points_panel():
    step = {"color": SECONDARY, "size": (76, 68), "font": 40}
    rows = [
        node(
            name,
            label("Name", caption, font=32, at=(-210, 0)),
            button("Less", "-", hero(TAKE_POINT_BACK), at=(-60, 0), **step),
            label("Num", str(value), font=34, at=(70, 0)),
            button("More", "+", hero(SPEND_POINT), at=(200, 0), **step),
            at=(0, 110 - 92 * index),
        )
        for index, (name, caption, value) in enumerate(STARTING_STATS)
    ]
    return panel(
        "HeroBottom",
        label("Caption", "自由点数", font=32, color=GOLD, at=(-40, 215)),
        label("SyNum", str(FREE_POINTS), font=38, at=(70, 215)),
        node("Attribute", *rows),
        button("Btn", "下一步", hero(CONFIRM_POINTS), at=(0, -200)),
        size=(680, 560), at=(0, -270), active=False,
    )


def stunt_panel():
    return panel(
        "HeroStunt",
        heading("选择特技", 495),
        layout("Attribute", "grid", spacing=(12, 12), scrolls=True, size=(640, 850), at=(0, 15)),
        button("Btn", "创建角色", hero(CREATE, id=DEFAULT_STUNT), at=(0, -480)),
        close_button(hero(CLOSE), (296, 496)),
        size=(680, 1100), active=False,
    )


def roster_panel():
    return panel(
        "HeroLoad",
        heading("选择角色", 495),
        layout("Center", "vertical", spacing=(0, 12), scrolls=True, size=(640, 960), at=(0, -40)),
        close_button(hero(CLOSE), (296, 496)),
        size=(680, 1100), active=False,
    )


def login_panel():
    def field(name, y, **options):
        text = label("Text", font=28, style=LEFT, size=(480, 70))
        return image(name, "Img/Ui/panel", component("InputField", **options), text, color=INSET, size=(520, 76), at=(0, y))

    def submit(name, caption, role, x, **keys):
        action = component("Login", type=role, username="../Username", pwd="../Password", defPrompt="../Prompt")
        return button(name, caption, action, size=(244, 76), at=(x, -150), **keys)

    return overlay(
        "Login",
        panel("Window", heading("账号", 205), size=(620, 520)),
        field("Username", 100, placeholder="账号（至少5个字符）", maxLength=24),
        field("Password", 5, placeholder="密码（至少5个字符）", password=True),
        label("Note", "游客注册后，已有的角色会保留", font=22, color=MUTED, at=(0, -70)),
        submit("Register", "注册", REGISTER, -138, color=SECONDARY),
        submit("LogIn", "登录", LOG_IN, 138),
        close_button(component("Close"), (264, 214)),
        prompt("Prompt", at=(0, -330)),
    )


def templates():
    return {
        "Home/Login": login_panel(),
        "Home/Stunt": image(
            "Stunt", "Img/Ui/panel", component("Button"), hero(SELECT_STUNT),
            label("Name", font=30, color=GOLD, style=LEFT, size=(280, 40), at=(0, 34)),
            label("Describe", font=22, style=TOP_LEFT, size=(280, 60), at=(0, -26)),
            color="#FFFFFF2A", size=(314, 128),
        ),
        "Home/Hero": image(
            "Hero", "Img/Ui/panel", component("DelTransform"),
            image("HeroImg", "Img/Unknown", look={"index": 8}, size=(120, 120), at=(-240, 0)),
            label("Lv", font=30, style=LEFT, size=(280, 50), at=(-10, 0)),
            button("Image", "进入", hero(OPEN_HERO), size=(150, 72), at=(220, 0)),
            color=INSET, size=(640, 140),
        ),
    }
