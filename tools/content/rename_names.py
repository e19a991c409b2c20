#!/usr/bin/env python3
"""Rewrites content files that still use names the engine has since renamed (renamed-names.json):
component types, their fields (also where overrides and animation curves name them) and the
object's own stand-in in button listeners. The files come out in the canonical form.

  rename_names.py FILE_OR_DIR ...          rewrite the files in place
  rename_names.py --check FILE_OR_DIR ...  list the files that use an old name; exit 1 if any
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import format_json  # noqa: E402

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "renamed-names.json"),
          encoding="utf-8") as _f:
    _TABLE = json.load(_f)
TYPES = _TABLE["types"]
FIELDS = _TABLE["fields"]
# The old names that are no ordinary word, with their new ones: renamed in comments too, and
# looked for in the whole tree by check_old_names.py.
OLD_WORDS = {k: v for k, v in {**TYPES, **FIELDS, **_TABLE["code"]}.items()
             if k not in _TABLE["plainWords"]}
OLD_WORD = re.compile(r"\b(" + "|".join(sorted(map(re.escape, OLD_WORDS), key=len, reverse=True))
                      + r")\b")


def _field_path(path):
    """An animation curve's "field": its first part names the field ("offset.y")."""
    head, dot, rest = path.partition(".")
    return FIELDS.get(head, head) + dot + rest


def rename(value, key=None):
    if isinstance(value, dict):
        out = {}
        for k, v in value.items():
            if k == "comment" and isinstance(v, str):
                out[k] = OLD_WORD.sub(lambda m: OLD_WORDS[m.group(1)], v)
                continue
            new_key = TYPES.get(k) or FIELDS.get(k) or k
            out[new_key] = rename(v, new_key)
        return out
    if isinstance(value, list):
        return [rename(v, key) for v in value]
    if isinstance(value, str):
        if key == "field":
            return _field_path(value)
        return TYPES.get(value, value)
    return value


def renamed_text(text):
    document = json.loads(text)
    renamed = rename(document)
    return text if renamed == document else format_json.render(renamed, 0, 0) + "\n"


def main(argv):
    return format_json.rewrite(argv, __doc__, renamed_text,
                               "uses old names (tools/content/rename_names.py {path})")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
