#!/usr/bin/python3
"""Draws the game's pictures into assets/img. Run it again when the data tables gain names or icons."""

import json
import sys
from itertools import chain

from art import icons, interface, scenery, units
from art.tables import Tables
from generated import ASSETS, write_or_check


def main():
    tables = Tables(ASSETS / "data" / "Json")
    files, layouts = {}, {}
    for art in chain(interface.draw(), scenery.draw(), units.draw(tables), icons.draw(tables)):
        files[f"img/{art.name}.png"] = art.png()
        if art.layout:
            layouts[f"Img/{art.name}"] = art.layout
    rows = ",\n".join(f"  {json.dumps(name)}: {json.dumps(layout)}" for name, layout in layouts.items())
    files["img/sheets.json"] = f"{{\n{rows}\n}}\n"
    sys.exit(write_or_check(__doc__, files))


if __name__ == "__main__":
    main()
