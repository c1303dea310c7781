#!/usr/bin/python3
"""Draws the game's pictures into assets/img. Run it again when the data tables gain names or icons."""

import json
from itertools import chain
from pathlib import Path

from art import icons, interface, scenery, units
from art.tables import Tables

ASSETS = Path(__file__).resolve().parent.parent / "assets"
OUTPUT = ASSETS / "img"


def main():
    tables = Tables(ASSETS / "data" / "Json")
    layouts = {}
    for art in chain(interface.draw(), scenery.draw(), units.draw(tables), icons.draw(tables)):
        art.save(OUTPUT / f"{art.name}.png")
        if art.layout:
            layouts[f"Img/{art.name}"] = art.layout
    rows = ",\n".join(f"  {json.dumps(name)}: {json.dumps(layout)}" for name, layout in layouts.items())
    (OUTPUT / "sheets.json").write_text(f"{{\n{rows}\n}}\n")


if __name__ == "__main__":
    main()
