#!/usr/bin/python3
"""Writes the game's eight data tables to assets/data/Json from the rows in tools/tables."""

import sys

from generated import write_or_check
from tables.files import build_tables
from tables.layout import to_text

if __name__ == "__main__":
    files = {f"data/Json/{name}.json": to_text(table) for name, table in build_tables().items()}
    sys.exit(write_or_check(__doc__, files))
