#!/usr/bin/python3
"""Writes assets/scenes and assets/templates from the layouts in tools/scenes."""

import sys

from generated import write_or_check
from scenes import level, menus, public_skills, skill_panel, skills, units
from scenes.nodes import to_text

if __name__ == "__main__":
    scenes = {"boot": menus.boot(), "Home": menus.home(), "Level": level.scene()}
    templates = {**menus.templates(), **level.templates(), **units.templates(), **skills.templates(),
                 **skill_panel.templates(),
                 **public_skills.home_templates(), **public_skills.level_templates()}
    files = {f"scenes/{name}.json": to_text(root) for name, root in scenes.items()}
    files.update({f"templates/{name}.json": to_text(root) for name, root in templates.items()})
    sys.exit(write_or_check(__doc__, files))
