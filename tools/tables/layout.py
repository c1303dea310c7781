"""JSON text with about one record per line, so that a changed row is a one-line diff."""

import json

LINE_LIMIT = 400


def to_text(table):
    return _format(table, 0) + "\n"


def _format(value, depth):
    line = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)):
        return line
    children = value.values() if isinstance(value, dict) else value
    nested = any(isinstance(child, (dict, list)) for child in children)
    if not nested or (depth > 1 and len(line) <= LINE_LIMIT):
        return line

    if isinstance(value, dict):
        rows = [f'"{key}": {_format(child, depth + 1)}' for key, child in value.items()]
    else:
        rows = [_format(child, depth + 1) for child in value]
    indent = "\n" + "  " * depth
    return line[0] + ",".join(f"{indent}  {row}" for row in rows) + indent + line[-1]
