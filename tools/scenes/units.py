"""Templates of the battle lane, in world units. A unit's origin is between its feet."""

from tables.careers import CLASSES, careers_of_class
from tables.files import build_tables

from .nodes import FRIENDLY, INSET, LIFE, OUTLINED, bar, component, image, label, layout, node

LOOK_SIZE = 1.25
SENSOR_RANGE = 2.5

# Effects that play once and remove themselves: sheet and tint by name.
EFFECTS = {
    "1": ("ring", "#FFE680"), "1_6": ("ring", "#FFFFFF"), "2": ("burst", "#FFFFFF"), "3": ("ring", "#9FC8FF"),
    "4": ("ring", "#6CFF8A"), "5": ("burst", "#FBFFB3"), "7": ("burst", "#BC6194"), "8": ("burst", "#08A147"),
    "9": ("burst", "#FF5B00"), "10": ("burst", "#C6D133"), "12_3": ("ring", "#C6D133"), "17": ("ring", "#FF9C00"),
    "18": ("ring", "#FFD778"), "23": ("burst", "#7A3C9C"), "31_2": ("burst", "#FF7A3C"),
    "13_2": ("ring", "#D9483F"), "13_5": ("ring", "#3F86D9"), "14": ("ring", "#FF6C8A"),
}
HERO_SHOTS = {"att6": "#BC6194", "att11": "#FFFFFF", "att24": "#FBFFB3", "att26": "#FF5B00", "att1": "#9FC8FF",
              "att2": "#08A147", "att3": "#D8D8D8"}
# Areas that stay where they were placed.
HERO_AREAS = {"att4": "#FFE680", "att5": "#FBFFB3", "att7": "#9FC8FF", "att21": "#C8762C"}
AREA_REACH = (1.6, 1.2)
# Monster bolts fly through the friendly units and end with their clip; blasts stay where they
# appear. The frost blast names the freeze its hits put on.
ENEMY_BOLTS = {"att2": "#C8762C", "att3": "#7A3C9C"}
ENEMY_BLASTS = {"att1": ("#9FC8FF", {"buff_id": 1}), "att4": ("#FF5B00", {})}
ENEMY_BOLT_SECONDS = 1.5


def unit(kind, tag, bar_color, *parts, growth=1, **fields):
    height = LOOK_SIZE * growth
    gauge = (0.8, 0.09)
    return node(
        kind,
        component(kind, attText="Att/AttText", textPositon="TextPosition", **fields),
        component("Trigger2D", offset=(0, 0.5), size=(0.85 * growth, 1)),
        node("AnimPosition", at=(0, height / 2), scale=(growth, growth)),
        bar("Red", INSET, bar("Greed", bar_color, size=gauge), size=gauge, at=(0, height + 0.08)),
        layout("Buffs", "horizontal", spacing=(0.02, 0), size=(0.8, 0.24), at=(0, height + 0.28)),
        node("TextPosition", at=(-0.25, height * 0.8)),
        *parts,
        tag=tag,
    )


def friendly(growth=1):
    sensor = node("Remote", component("Remote"), component("Trigger2D", offset=(SENSOR_RANGE / 2, 0.5), size=(SENSOR_RANGE, 1)))
    return unit("User", "user", FRIENDLY, node("AttAnim", at=(0.8, 0)), sensor, growth=growth, attAnim="AttAnim")


def look_base():
    clips = [
        {"when": "Die", "frames": [9, 10, 11], "duration": 0.6, "events": [{"time": 0.6, "name": "Delete"}]},
        {"when": "IsWalk", "frames": [0, 1, 2, 3], "duration": 0.6, "loop": True},
        {"frames": [4, 5, 6, 7], "duration": 0.75, "loop": True},
    ]
    return node("anim", component("Animator", clips=clips), component("AnimDie"), size=(LOOK_SIZE, LOOK_SIZE))


def look(sheet):
    return image("anim", sheet, look={"index": 0}, template="Anim/Look")


def effect(sheet, color, *, lasting=False):
    """The picture is a child, raised to the unit's chest; the root's own clip only times the end."""
    clip = {"frames": [0, 1, 2, 3], "duration": 0.4, "loop": True}
    picture = image("Picture", f"Img/Effect/{sheet}", component("Animator", clips=[clip]), color=color,
                    look={"index": 0}, size=(1, 1), at=(0, LOOK_SIZE / 2))
    ending = component("Animator", clips=[{"duration": 0.39, "events": [{"time": 0.39, "name": "delete"}]}])
    return node("Effect", component("Anim"), *([] if lasting else [ending]), picture)


def projectile(sheet, color, reach=(0.6, 0.6)):
    """`reach` is the trigger area that finds the monsters it hits, centred on the picture."""
    return image("Fire", f"Img/Effect/{sheet}", component("Fire"), component("Trigger2D", size=reach), color=color,
                 look={"index": 0}, size=(0.6, 0.6))


def enemy_fire(sheet, color, reach=(0.6, 0.6), *, seconds=None, **fields):
    """Made at a friendly unit's feet, as its child; a bolt ends with its clip of `seconds`."""
    ending = [] if seconds is None else [
        component("Anim"),
        component("Animator", clips=[{"duration": seconds, "events": [{"time": seconds, "name": "delete"}]}]),
    ]
    return image("EnemyFire", f"Img/Effect/{sheet}", component("EnemyFire", **fields), component("Trigger2D", size=reach),
                 *ending, color=color, look={"index": 0}, size=(0.6, 0.6))


def buff():
    size = (0.24, 0.24)
    return image(
        "Buff", "Img/Bg/ico", component("Buff"),
        image("Image", None, color="#00000080", look={"fillMethod": "radial", "fill": 0}, size=size),
        label("Text", font=0.14, style=OUTLINED),
        look={"index": 0}, size=size,
    )


def templates():
    tables = build_tables()
    looks = [f"User/{hero_class}_{career}" for hero_class in CLASSES for career in careers_of_class(hero_class)]
    looks += [f"User/call{number}" for number in range(1, 8)]
    looks += [f"Mercenary/{key}" for key in tables["Mercenary"]["user"]]
    looks += [f"Enemy/{monster['ico']}" for monster in tables["Enemy"]["enemy"].values()]
    return {
        "Att/User": friendly(),
        "Att/User2": friendly(growth=1.4),
        "Att/Enemy": unit("Enemy", "enemy", LIFE),
        "Att/Boss": unit("Enemy", "enemy", LIFE, growth=1.5),
        "Att/Buff": buff(),
        "Att/AttText": label("AttText", "", component("AttText"), font=0.15, style=OUTLINED, scale=(1.5, 1.5)),
        "Anim/Look": look_base(),
        **{f"Anim/{name}": look(f"Img/{name}") for name in [*looks, "Unknown"]},
        **{f"Anim/Buff/{name}": effect(*style) for name, style in EFFECTS.items()},
        "Anim/Buff/12": effect("ring", "#FFF3B0", lasting=True),
        **{f"Anim/Fire/UserFire/{name}": projectile("bolt", color) for name, color in HERO_SHOTS.items()},
        "Anim/Fire/UserFire/att8": projectile("burst", "#BC6194", AREA_REACH),
        **{f"Anim/Fire/UserFire/{name}": projectile("burst", color, AREA_REACH) for name, color in HERO_AREAS.items()},
        # What an absorbing shield lets go when it ends.
        "Anim/Fire/UserFire/att20": projectile("burst", "#FFE680"),
        **{f"Anim/Fire/EnemyFire/{name}": enemy_fire("bolt", color, seconds=ENEMY_BOLT_SECONDS)
           for name, color in ENEMY_BOLTS.items()},
        **{f"Anim/Fire/EnemyFire/{name}": enemy_fire("burst", color, AREA_REACH, **fields)
           for name, (color, fields) in ENEMY_BLASTS.items()},
    }
