"""The command line shared by the generators of assets."""

import argparse
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def write_or_check(description, files):
    """Writes {path below assets/: text or bytes}, or with --check only compares. Returns the exit status."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file is out of date")
    check = parser.parse_args().check

    status = 0
    for name, text in files.items():
        path = ASSETS / name
        content = text.encode("utf-8") if isinstance(text, str) else text
        if path.exists() and path.read_bytes() == content:
            continue
        if check:
            print(f"{path} is out of date: run {sys.argv[0]}", file=sys.stderr)
            status = 1
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)
    return status
