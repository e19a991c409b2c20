#!/usr/bin/env python3
"""Checks that the credits (content/credits.json) name everything the build links or ships.

  check_credits.py CREDITS NAME...            fails, naming each, when a NAME is in no entry's "linked"
  check_credits.py --each-missing-fails CREDITS NAME...
                                              the check itself: taking any one NAME out of the
                                              credits must make the first form fail

The names come from CMake (the pkg-config modules, the packages found, the header folders and the
font file the game is built with), so a library added to the build without credits fails a test."""
import copy
import json
import sys


def uncredited(credits, names):
    credited = set()
    for entry in credits.get("uses", []):
        if not entry.get("name") or not entry.get("licence"):
            print(f"credits: an entry without a name or a licence: {json.dumps(entry)}")
            return list(names) or ["(an incomplete entry)"]
        credited.update(entry.get("linked", []))
    return [n for n in names if n not in credited]


def without(credits, name):
    out = copy.deepcopy(credits)
    for entry in out.get("uses", []):
        entry["linked"] = [n for n in entry.get("linked", []) if n != name]
    return out


def main(argv):
    each = "--each-missing-fails" in argv
    args = [a for a in argv if a != "--each-missing-fails"]
    if len(args) < 2:
        print(__doc__)
        return 2
    path, names = args[0], args[1:]
    with open(path, encoding="utf-8") as f:
        credits = json.load(f)
    if each:
        unnoticed = [n for n in names if n not in uncredited(without(credits, n), names)]
        for n in unnoticed:
            print(f"{path}: taking {n} out of the credits went unnoticed")
        return 1 if unnoticed else 0
    missing = uncredited(credits, names)
    for n in missing:
        print(f"{path}: the build links {n}, which no entry of the credits names under \"linked\"")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
