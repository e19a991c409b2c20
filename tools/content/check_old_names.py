#!/usr/bin/env python3
"""Lists every place in src/, tests/, content/ and docs/ that still uses a name the engine has
renamed (renamed-names.json), with the word to use instead; exit 1 if there is one. The table's
plain words (a game controller) are left alone: they are ordinary words elsewhere.

  check_old_names.py [REPOSITORY]   (default: the repository this script is in)
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from rename_names import OLD_WORD, OLD_WORDS  # noqa: E402

FOLDERS = ("src", "tests", "content", "docs")


def files(root):
    """The repository's files in those folders: what git keeps and would keep (not what it
    ignores, such as installed node modules), or every file where there is no git."""
    try:
        listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard",
                                 "-z", "--", *FOLDERS], cwd=root, capture_output=True, check=True)
        return sorted(set(os.path.join(root, p) for p in listed.stdout.decode().split("\0") if p))
    except (OSError, subprocess.CalledProcessError):
        return [os.path.join(path, name) for folder in FOLDERS
                for path, _, names in sorted(os.walk(os.path.join(root, folder)))
                if "node_modules" not in path for name in sorted(names)]


def main(argv):
    root = argv[0] if argv else os.path.dirname(os.path.dirname(HERE))
    found = 0
    for file in files(root):
        try:
            with open(file, encoding="utf-8") as f:
                lines = f.readlines()
        except (UnicodeDecodeError, OSError):
            continue  # pictures, save files; a file deleted but not yet staged
        for number, line in enumerate(lines, 1):
            for m in OLD_WORD.finditer(line):
                found += 1
                print(f"{os.path.relpath(file, root)}:{number}: \"{m.group(1)}\" is now "
                      f"\"{OLD_WORDS[m.group(1)]}\"")
    if found:
        print(f"{found} uses of old names (tools/content/rename_names.py rewrites content files)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
