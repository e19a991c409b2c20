#!/usr/bin/env python3
"""Puts content files in the one form they are kept in, so that a diff shows what changed.

The form: two spaces a level; an array or object that fits on one line of at most 100 columns
(a vector, a colour, a small component) stands on one line; anything longer has one entry a line.
Keys keep the order they were written in; numbers keep the value they parse to, written the
shortest way that reads back the same (in the single precision the game reads them in, so that
noise such as 0.30000000000000004 is written 0.3).

  format_json.py FILE_OR_DIR ...          rewrite the files in place
  format_json.py --check FILE_OR_DIR ...  list the files that are not in the form; exit 1 if any
"""
import json
import math
import os
import struct
import sys

WIDTH = 100
INDENT = "  "


def scalar(value):
    if isinstance(value, float):
        return _float(value)
    return json.dumps(value, ensure_ascii=False)


def _float(value):
    text = repr(value)
    if _digits(text) > 9 and math.isfinite(value) and abs(value) < 3.4e38:
        # The game holds content numbers in single precision: past its nine digits a number is
        # noise from arithmetic (0.30000000000000004 is 0.3), so it is written as the shortest
        # number that the game reads as the same.
        single = _single(value)
        text = next(t for t in (repr(float(f"{value:.{n}g}")) for n in range(1, 10))
                    if _single(float(t)) == single)
    if text.endswith(".0"):
        text = text[:-2]
    return text


def _single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def _digits(text):
    mantissa = text.lower().split("e")[0]
    return len(mantissa.replace("-", "").replace(".", "").lstrip("0"))


def one_line(value):
    if isinstance(value, dict):
        if not value:
            return "{}"
        return "{" + ", ".join(json.dumps(k, ensure_ascii=False) + ": " + one_line(v)
                               for k, v in value.items()) + "}"
    if isinstance(value, list):
        return "[" + ", ".join(one_line(v) for v in value) + "]"
    return scalar(value)


def render(value, depth, prefix_len):
    """The value as it stands after `prefix_len` columns of the first line, at nesting `depth`."""
    flat = one_line(value)
    if not isinstance(value, (dict, list)) or prefix_len + len(flat) <= WIDTH:
        return flat
    pad = INDENT * (depth + 1)
    if isinstance(value, dict):
        lines = []
        for k, v in value.items():
            key = json.dumps(k, ensure_ascii=False) + ": "
            lines.append(pad + key + render(v, depth + 1, len(pad) + len(key)))
        return "{\n" + ",\n".join(lines) + "\n" + INDENT * depth + "}"
    lines = [pad + render(v, depth + 1, len(pad)) for v in value]
    return "[\n" + ",\n".join(lines) + "\n" + INDENT * depth + "]"


def canonical(text):
    return render(json.loads(text), 0, 0) + "\n"


def files(paths):
    for path in paths:
        if os.path.isdir(path):
            for root, _, names in sorted(os.walk(path)):
                for name in sorted(names):
                    if name.endswith(".json"):
                        yield os.path.join(root, name)
        else:
            yield path


def rewrite(argv, usage, change, stale):
    """The content tools' command line: each FILE_OR_DIR's JSON files rewritten in place by
    `change` (a file's text to what it should be), or with --check only listed, saying `stale`,
    where `change` would alter them ({path} in `stale` is the file). Exit 1 where a file is listed or is not JSON."""
    check = "--check" in argv
    paths = [a for a in argv if a != "--check"]
    if not paths:
        print(usage)
        return 2
    bad = []
    for path in files(paths):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        try:
            want = change(text)
        except ValueError as e:
            print(f"{path}: not JSON: {e}")
            bad.append(path)
            continue
        if want == text:
            continue
        if check:
            bad.append(path)
            print(f"{path}: " + stale.format(path=path))
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(want)
    return 1 if bad else 0


def main(argv):
    return rewrite(argv, __doc__, canonical,
                   "not in the canonical form (tools/content/format_json.py {path})")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
