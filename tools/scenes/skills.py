"""The skill bar's button, in pixels of the screen."""

from .nodes import INSET, OUTLINED, component, image, label

# Two rows of eight fit the bar.
SIZE = (70, 70)


def skill_button():
    """The skill's icon, the cooldown over it, and the energy cost in the top corner, clear of the name at its foot."""
    cost = image("Image", None, label("Text", font=18, style=OUTLINED, size=(34, 22)), color=INSET, size=(34, 22), at=(18, 24))
    return image(
        "Skill", "Img/Bg/ico", component("Button"), component("Skill"),
        image("Img", None, color="#000000A8", look={"fillMethod": "radial", "fill": 0}, size=SIZE),
        label("Num", font=30, style=OUTLINED, size=(SIZE[0], 36), at=(0, -10)),
        cost,
        look={"index": 0}, size=SIZE,
    )


def templates():
    return {"Att/Skill": skill_button()}
