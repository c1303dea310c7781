"""The settings panel of "Home": the account, the two sound settings, the sign-in, codes and the upload."""

from .nodes import GOLD, INSET, LEFT, MUTED, SECONDARY, button, component, image, label, node, panel

# Roles and settings, as the component's header names them.
SIGN_IN, OPEN, SWITCH, QUIETER, LOUDER, REDEEM, REFRESH = range(1, 8)
SOUNDS, MUSIC = 1, 2
PANEL = "HomeSetUp"


def set_up(role, **fields):
    return component("SetUp", type=role, **fields)


def opener(at):
    return button("SetUp", "设置", set_up(OPEN, setUpTra=f"../../../{PANEL}"), color=SECONDARY, size=(192, 76), at=at)


def setting_row(number, caption, y):
    """The percentage is the row's own label, so that it is the first one found in it."""
    step = {"color": SECONDARY, "size": (64, 60), "font": 36}
    return label(
        f"Arr{number}", "50%", label("Caption", caption, font=28, color=MUTED, at=(-340, 0)),
        image("Image", "Img/Bg/kgt", component("Button"), set_up(SWITCH, num=number), look={"index": 1},
              size=(112, 56), at=(-220, 0)),
        button("Less", "-", set_up(QUIETER, num=number), at=(-100, 0), **step),
        button("More", "+", set_up(LOUDER, num=number), at=(100, 0), **step),
        font=30, size=(120, 60), at=(120, y),
    )


def code_input():
    text = label("Text", font=28, style=LEFT, size=(340, 70))
    return image("Code", "Img/Ui/panel", component("InputField", placeholder="输入兑换码", maxLength=32), text,
                 color=INSET, size=(380, 76), at=(-90, -150))


def settings_panel():
    return panel(
        PANEL,
        label("Heading", "设置", font=36, color=GOLD, at=(0, 330)),
        label("Username", font=24, style=LEFT, size=(560, 40), at=(0, 260)),
        setting_row(SOUNDS, "音效", 160),
        setting_row(MUSIC, "音乐", 70),
        node(
            "Sign",
            label("Text", font=26, style=LEFT, size=(320, 40), at=(-110, 0)),
            button("Btn", "签到", set_up(SIGN_IN), size=(200, 76), at=(180, 0)),
            at=(0, -30),
        ),
        code_input(),
        button("Redeem", "兑换", set_up(REDEEM, setUpTra="../Code"), size=(180, 76), at=(200, -150)),
        button("Refresh", "更新存档", set_up(REFRESH), color=SECONDARY, size=(260, 76), at=(0, -260)),
        button("Close", "×", component("Close"), color=SECONDARY, size=(64, 64), font=40, at=(296, 336)),
        size=(680, 760), active=False,
    )
