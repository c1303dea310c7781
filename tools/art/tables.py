"""What the data tables call each picture."""

import json


def _names_by_icon(node, names):
    if isinstance(node, dict):
        if "ico" in node and "name" in node:
            names.setdefault(str(node["ico"]), node["name"])
        node = list(node.values())
    if isinstance(node, list):
        for child in node:
            _names_by_icon(child, names)
    return names


class Tables:
    """Each attribute maps an `ico`, as text, to the name of the first record that uses it."""

    def __init__(self, folder):
        def names(table, *path):
            node = json.loads((folder / f"{table}.json").read_text(encoding="utf-8"))
            for key in path:
                node = node[key]
            return _names_by_icon(node, {})

        self.monsters = names("Enemy", "enemy")
        self.skills = names("Enemy", "enemy_skill") | names("Mercenary") | names("User", "skill")
        self.items = names("Equip", "20000")
        self.artifacts = names("Equip", "3000")
        self.potions = names("Task", "1", "shop") | names("Speciality", "1")
