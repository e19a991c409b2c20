#!/usr/bin/env python3
"""Writes content/locale/nightlight.pot: every text a player reads, for the translators.

The texts come from the content (each UIText's text and the text fields of the components listed
in TEXT_FIELDS, in the scenes of the build order, then the templates; the credits; the gallery's
places) and from the code, where a text a player reads is written translatable("...") (a text
with numbers or names in it has {0}, {1} where they go). Each entry says where it shows (#.) and
which file holds it (#:). The order is that of first appearance, so the file only changes where
the texts do; the translations (content/locale/LANG.po) keep it (msgmerge against this file).

Left out: texts without a letter (counters, signs), and the developer statistics of the ending.

  make_pot.py           rewrite the template
  make_pot.py --check   exit 1 if the template is not what this script makes (a test runs that)
  make_pot.py --list    print the texts, one a line (JSON strings), for other checks
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
TEMPLATE = os.path.join(CONTENT, "locale", "nightlight.pot")

# The component fields whose strings a player reads, beside UIText's text.
TEXT_FIELDS = {
    "UIText": ["text"],
    "BedroomHint": ["lead", "touchLead", "openLead", "dreamText", "jarText", "windowText", "endingText"],
    "GameManager": ["levelBanner", "bedroomBanner", "bedroomTitle"],
    "LossWords": ["line"],
    "MainMenu": ["phoneHint", "touchHint"],
    "GalleryCollectibleCharacter": ["title"],
    "HealthyCycleCanvas": ["PreText"],
    "GoodBad_Lvl2_CanvasInGame": ["clearedHint"],
    "TouchWords": ["touchText"],
}
# Fields of these names are texts in whatever component has them (the levels' loss lines).
ANY_TEXT_FIELDS = ["lossLine", "tippedLine", "touchTippedLine", "missedLine", "caughtLine"]
# Objects below one with these components show texts only developers see.
DEVELOPER_ONLY = {"DeveloperStatsUIManager"}

MARK = re.compile(r'translatable\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


class Catalogue:
    def __init__(self):
        self.entries = {}  # msgid -> (comments, references), in first-appearance order

    def add(self, text, where, reference):
        if not isinstance(text, str) or not re.search(r"[^\W\d_]", text):
            return
        comments, references = self.entries.setdefault(text, ([], []))
        if where not in comments:
            comments.append(where)
        if reference not in references:
            references.append(reference)


def scene_files():
    with open(os.path.join(CONTENT, "build-order.json"), encoding="utf-8") as f:
        order = json.load(f)
    files = order.get("files", {})
    scenes = [os.path.join("content", "scenes", files.get(s, s) + ".json") for s in order["scenes"]]
    templates = sorted(os.path.join("content", "templates", n)
                       for n in os.listdir(os.path.join(CONTENT, "templates")) if n.endswith(".json"))
    return scenes + templates


def component_texts(component, path, file, cat):
    kind = component.get("type")
    if kind == "UIText" and component.get("translated") is False:
        return
    for field in TEXT_FIELDS.get(kind, []) + ANY_TEXT_FIELDS:
        cat.add(component.get(field), f"{path} ({kind} {field})", file)
    if kind == "GameManager":
        for house in component.get("houseHierarchy", []):
            for level in house.get("levels", []):
                cat.add(level.get("title"), f"{path}: the title of {level.get('levelSceneName')}", file)


def override_texts(overrides, path, file, cat):
    for below, fields in overrides.items():
        for kind, values in fields.items():
            if isinstance(values, dict):
                values = dict(values, type=kind.split("[")[0])
                component_texts(values, f"{path}/{below}", file, cat)


def object_texts(obj, parent, file, cat):
    path = f"{parent}/{obj.get('name', '?')}" if parent else obj.get("name", "?")
    components = obj.get("components", [])
    if any(c.get("type") in DEVELOPER_ONLY for c in components):
        return
    for c in components:
        component_texts(c, path, file, cat)
    override_texts(obj.get("overrides", {}), path, file, cat)
    for child in obj.get("children", []):
        object_texts(child, path, file, cat)


def content_texts(cat):
    for file in scene_files():
        with open(os.path.join(ROOT, file), encoding="utf-8") as f:
            doc = json.load(f)
        scene = os.path.splitext(os.path.basename(file))[0]
        roots = doc.get("objects", []) if isinstance(doc, dict) and "objects" in doc else [doc]
        if isinstance(doc, dict):
            override_texts(doc.get("overrides", {}), scene, file, cat)
        for root in roots:
            object_texts(root, scene, file, cat)
    with open(os.path.join(CONTENT, "credits.json"), encoding="utf-8") as f:
        credits = json.load(f)
    for line in credits["game"]["lines"]:
        cat.add(line, "the ending's credits", "content/credits.json")
    cat.add(credits["heading"], "the ending's credits: the heading of the libraries", "content/credits.json")
    for use in credits["uses"]:
        cat.add(use.get("licence"), f"the ending's credits: the licence of {use['name']} (keep its name)",
                "content/credits.json")
    with open(os.path.join(CONTENT, "gallery.json"), encoding="utf-8") as f:
        for piece in json.load(f)["pieces"]:
            cat.add(piece.get("foundIn"), "the gallery: where a locked drawing is found", "content/gallery.json")


def code_texts(cat):
    found = []
    for folder, _, names in os.walk(os.path.join(ROOT, "src")):
        for name in names:
            if name.endswith((".cpp", ".h")):
                found.append(os.path.relpath(os.path.join(folder, name), ROOT))
    for file in sorted(found):
        with open(os.path.join(ROOT, file), encoding="utf-8") as f:
            source = f.read()
        for m in MARK.finditer(source):
            text = "".join(json.loads('"' + s + '"') for s in LITERAL.findall(m.group(1)))
            # The file alone, without the line: the template keeps still while the code around moves.
            cat.add(text, f"written by {os.path.splitext(os.path.basename(file))[0]}", file)


def quoted(text):
    body = json.dumps(text, ensure_ascii=False)[1:-1]
    if "\\n" not in body or body.endswith("\\n") and body.count("\\n") == 1:
        return f'"{body}"'
    parts = body.split("\\n")
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join(f'"{l}"' for l in lines)


HEADER = '''# The texts of Nightlight a player reads. The template, nightlight.pot, is made by
# tools/content/make_pot.py; each translation keeps its order (msgmerge LANG.po nightlight.pot).
msgid ""
msgstr ""
"Project-Id-Version: Nightlight\\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
'''


def template(cat):
    out = [HEADER]
    for text, (comments, references) in cat.entries.items():
        entry = [f"#. {c}" for c in comments]
        if "{0}" in text:
            entry.append("#. {0}, {1}: numbers or names the game fills in; keep each one")
        entry += [f"#: {r}" for r in references]
        entry += [f"msgid {quoted(text)}", 'msgstr ""']
        out.append("\n".join(entry) + "\n")
    return "\n".join(out)


def main():
    cat = Catalogue()
    content_texts(cat)
    code_texts(cat)
    made = template(cat)
    if "--list" in sys.argv:
        for text in cat.entries:
            print(json.dumps(text, ensure_ascii=False))
        return 0
    if "--check" in sys.argv:
        with open(TEMPLATE, encoding="utf-8") as f:
            if f.read() != made:
                print(f"{TEMPLATE} is not what {sys.argv[0]} makes: run it again")
                return 1
        return 0
    os.makedirs(os.path.dirname(TEMPLATE), exist_ok=True)
    with open(TEMPLATE, "w", encoding="utf-8") as f:
        f.write(made)
    print(f"{TEMPLATE}: {len(cat.entries)} texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
