"""The teachers, their shops and the blind box."""

from .common import (ALCHEMY, ENCHANTING, FORGING, GEM_CUTTING, PROFESSION_NAMES, PROFESSION_RANKS, bundles,
                     record, span)
from .equipment import common_ids, fine_ids, set_ids
from .items import (CHAOS_CORE, DRAGON_BLOOD, DUST, EMERALD, ESSENCE, HERB, LOTUS, ORE, RUBY, SAPPHIRE,
                    SKILL_STONE, STONE, WOOD, gems)

SHOPS = {
    ALCHEMY: span(7, 15),
    ENCHANTING: DUST[:2] + ESSENCE[:2],
    GEM_CUTTING: RUBY[:2] + EMERALD[:2] + SAPPHIRE[:2],
    FORGING: ORE + [STONE, WOOD, SKILL_STONE],
}

# level: gold, strengthening total needed
LESSONS = {2: (1000, 80), 3: (5000, 250), 4: (20000, 500), 5: (100000, 900)}

# The teacher's task is the cheaper way to master level. profession: request, materials
MASTER_TASK_GOLD = 30000
MASTER_TASKS = {
    ALCHEMY: ("大师的药锅里容不下凡草。带些珍稀草药来，我把压箱底的配方教给你。", {HERB[3]: 60, LOTUS: 10}),
    ENCHANTING: ("想成为附魔大师，先让我看看你收集魔力的本事。", {DUST[3]: 3, ESSENCE[3]: 3}),
    GEM_CUTTING: ("三色宝石各找两颗无瑕的来，最后的切工只能在它们身上学。", {RUBY[3]: 2, EMERALD[3]: 2, SAPPHIRE[3]: 2}),
    FORGING: ("炉火已经烧旺了。备齐矿石，我们一起打完这最后一课。", {ORE[3]: 80, ORE[4]: 20}),
}

# tier: material bundles, equipment
BLIND_BOXES = {
    1: ({ORE[0]: 120, ORE[1]: 50, HERB[0]: 100, HERB[1]: 40, STONE: 200, WOOD: 200, **dict.fromkeys(gems(2), 3)},
        common_ids(3) + fine_ids(2)),
    2: ({SKILL_STONE: 1, ORE[3]: 30, LOTUS: 5, 59: 3, **dict.fromkeys(gems(4), 2)}, fine_ids(4) + set_ids(2)),
    3: ({SKILL_STONE: 10, DRAGON_BLOOD: 10, CHAOS_CORE: 1, **dict.fromkeys(gems(5), 2)}, span(112, 119)),
}


def shops():
    return {shop: {1: goods} for shop, goods in SHOPS.items()}


def teachers():
    return {
        profession: {
            1: {level: record(name=PROFESSION_RANKS[level] + PROFESSION_NAMES[profession], money=gold, num=total)
                for level, (gold, total) in LESSONS.items()},
            2: {1: record(describe=request, money=MASTER_TASK_GOLD, material=bundles(materials))},
        }
        for profession, (request, materials) in MASTER_TASKS.items()
    }


def blind_boxes():
    return {tier: {1: bundles(materials), 2: items} for tier, (materials, items) in BLIND_BOXES.items()}
