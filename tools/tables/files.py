"""The sections of each table file."""

from . import (account, careers, enemies, enemy_skills, equipment, inscriptions, items, levels, mercenaries,
               merchant, npcs, quests, recipes, skills, town)


def build_tables():
    """Returns {file name: table}."""
    return {
        "Level": {
            "1": levels.regions(),
            "2": levels.dungeons(),
            "3": levels.boss_realms(),
            "4": account.achievements(),
            "5": levels.wave_realms(),
            "6": levels.traits(),
        },
        "Enemy": {"enemy": enemies.enemies(), "enemy_skill": enemy_skills.enemy_skills()},
        "User": {
            "skill": skills.hero_skills(),
            "work": careers.careers(),
            "user": careers.hero_classes(),
            "public_skill": skills.public_skill_ids(),
        },
        "Equip": {
            "1": equipment.plain_items(),
            "2": equipment.sets(),
            "10000": equipment.set_index(),
            "3000": account.artifacts(),
            "20000": items.materials() | recipes.potion_items(),
            "10001": town.shops(),
            "10002": town.teachers(),
            "10003": items.gem_pools(),
            "4000": town.blind_boxes(),
        },
        "Talent": {"stunt": account.stunts(), "talent": account.talents(), "talent_num": account.talent_rows()},
        "Speciality": {
            **recipes.professions(),
            "4": {"data": inscriptions.inscriptions()},
            "1000": recipes.level_index(),
        },
        "Task": {
            "1": {"task": merchant.chapters(), "shop": merchant.shop()},
            "2": quests.quests() | merchant.quests() | npcs.quests(),
            "3": npcs.career_items(),
            "4": npcs.npcs(),
            "5": careers.skill_pools(),
        },
        "Mercenary": {"user": mercenaries.mercenaries(), "skill": mercenaries.mercenary_skills()},
    }
