#!/usr/bin/env python3
"""Checks each language's .po file against the translators' template.

A text the template has and a language lacks (or leaves empty) shows in English to a child who
reads that language; a translation that loses a {0} shows without its number. So every language
must translate every text of the template, keep every placeholder, and keep the template's order
(a reviewer reads the English beside the translation, scene by scene).

  check_translations.py LOCALE_FOLDER   exit 1, naming each fault, if any language has one
"""
import os
import re
import sys

PLACEHOLDER = re.compile(r"\{\d+\}")


def unquote(line):
    s = line[line.index('"') + 1:line.rindex('"')]
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), s)


def entries(path):
    """(msgid, msgstr) in the file's order, the header and obsolete entries left out."""
    out, field, current = [], None, {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines() + [""]
    for line in lines:
        if line.startswith("msgid "):
            field, current = "msgid", {"msgid": unquote(line), "msgstr": ""}
        elif line.startswith("msgstr "):
            field = "msgstr"
            current["msgstr"] = unquote(line)
        elif line.startswith('"') and field:
            current[field] += unquote(line)
        elif not line.strip() and field:
            if current["msgid"]:
                out.append((current["msgid"], current["msgstr"]))
            field = None
    return out


def faults(template, language):
    texts = [msgid for msgid, _ in template]
    translated = dict(language)
    found = []
    for text in texts:
        if not translated.get(text):
            found.append(f"untranslated: {text!r}")
        elif sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(translated[text])):
            found.append(f"placeholders differ: {text!r} -> {translated[text]!r}")
    order = [msgid for msgid, _ in language if msgid in set(texts)]
    if order != [t for t in texts if t in translated]:
        found.append("the entries are not in the template's order (msgmerge puts them back)")
    return found


def main():
    folder = sys.argv[1]
    template = entries(os.path.join(folder, "nightlight.pot"))
    bad = 0
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".po"):
            continue
        for fault in faults(template, entries(os.path.join(folder, name))):
            print(f"{name}: {fault}")
            bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
