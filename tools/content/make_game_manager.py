#!/usr/bin/env python3
"""Writes content/templates/GameManager.json: the persistent game manager with its canvases.

The house hierarchy below is the one place a house's bedroom and levels are listed: the game manager
routes won levels by it and shows each level's title from it (docs/adding-a-level.md). The canvases
are generated so their layouts stay alike; the game manager finds their parts by name. Run it again
after changing it; --check only says whether the file is what it makes (a test runs that)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from format_json import canonical  # noqa: E402

NIGHT = [0.05, 0.07, 0.18, 0.92]
GOLD = [1.0, 0.9, 0.6, 1]
SOFT = [0.82, 0.86, 1.0, 1]
WARM = [1, 0.96, 0.85, 1]  # the main menu's button labels
DIM = [0.02, 0.03, 0.1, 0.55]


# What a UILayout has when a field is left out (src/platform/ui/UILayout.h). Content writes only
# what differs, and a test of the scenes holds that rule, this file's output included.
LAYOUT_AS_UNWRITTEN = {"anchorLow": [0.5, 0.5], "anchorHigh": [0.5, 0.5], "origin": [0.5, 0.5],
                       "offset": [0, 0], "size": [100, 100]}


def rect(amin, amax, pos=(0, 0), size=(0, 0), origin=(0.5, 0.5)):
    fields = {"anchorLow": list(amin), "anchorHigh": list(amax), "origin": list(origin),
              "offset": list(pos), "size": list(size)}
    return {"type": "UILayout",
            **{k: v for k, v in fields.items() if v != LAYOUT_AS_UNWRITTEN[k]}}


def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def text(name, value, pos, size, font=32, color=SOFT, align="MiddleCenter", active=True):
    o = {"name": name, "components": [centred(pos, size),
                                       {"type": "UIText", "text": value, "fontSize": font,
                                        "alignment": align, "color": color}]}
    if not value:  # filled in by the game
        del o["components"][1]["text"]
    if not active:
        o["active"] = False
    return o


def button(name, label, pos, size, target, component, operation, argument=None, sprite="button", font=30):
    listener = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        listener["argument"] = argument
    return {"name": name,
            "components": [centred(pos, size), {"type": "UIImage", "sprite": sprite},
                           {"type": "UIButton", "onClick": [listener]}],
            "children": [{"name": "Label", "components": [rect((0, 0), (1, 1)),
                                                          {"type": "UIText", "text": label, "fontSize": font,
                                                           "alignment": "MiddleCenter", "color": WARM}]}]}


def round_button(name, label, pos, diameter, target, component, operation):
    """A round button for a sign or a letter: the long button squashed to a square loses its ends."""
    return button(name, label, pos, (diameter, diameter), target, component, operation,
                  sprite="button_round", font=int(diameter * 0.5))


def panel(name, size, children, pos=(0, 0), active=True):
    """A menu panel, drawn with the menus' panel picture."""
    o = {"name": name, "components": [centred(pos, size), {"type": "UIImage", "sprite": "ui_panel"}],
         "children": children}
    if not active:
        o["active"] = False
    return o


def glow(name, pos, size):
    return {"name": name, "components": [centred(pos, size),
                                         {"type": "UIImage", "sprite": "ui_glow", "color": [1, 1, 1, 0.55],
                                          "takesTouches": False}]}


def canvas(name, children, order, active=True):
    # The canvas sizer keeps the whole layout on every screen shape.
    o = {"name": name, "components": [{"type": "Canvas", "designSize": [1280, 720], "drawOrder": order},
                                      {"type": "CanvasSizer"}],
         "children": children}
    if not active:
        o["active"] = False
    return o


GM = "GameManager"
SETTINGS = GM + "/TiltSensiCanvas"


def next_level_canvas():
    # The game manager fills in the title and the line above it from the house hierarchy.
    title = {"name": "Title", "active": False, "components": [centred((0, 40), (760, 90))],
             "children": [text("Text", "", (0, 0), (760, 90), font=46, color=GOLD),
                          text("Banner", "", (0, 110), (760, 50), font=30)]}
    buttons = [button("Next", "Go on", (-150, 0), (260, 84), GM, "GameManager", "LoadNextLevel", True),
               button("Map", "Dream map", (150, 0), (260, 84), GM, "GameManager", "GoToVignette")]
    body = [glow("Glow", (0, 60), (760, 240)), title,
            {"name": "Buttons", "components": [centred((0, -110), (600, 90))],
             "children": [dict(b, active=False) for b in buttons]}]
    return canvas("NextLvlCanvas", [panel("Panel", (820, 420), body)], 20, active=False)


def end_canvas(name, message, hint, touch_hint=None):
    """`touch_hint`: the hint's words where a dragged thumb steers, if it speaks of tilting."""
    hint_text = text("Hint", hint, (0, -50), (700, 60), font=26)
    if touch_hint:
        hint_text["components"].append({"type": "TouchWords", "touchText": touch_hint})
    return canvas(name, [panel("Panel", (760, 300), [
        glow("Glow", (0, 40), (700, 200)),
        text("Message", message, (0, 50), (700, 90), font=52, color=GOLD),
        hint_text])], 19, active=False)


def loss_note_canvas():
    # Shown by the game manager when a level is lost: one line on why, over the level begun again.
    line = text("Line", "", (0, 0), (960, 80), font=34, color=WARM)
    strip = {"name": "Panel", "active": False,
             "components": [centred((0, 190), (1000, 100)), {"type": "UIImage", "sprite": "ui_panel",
                                                             "takesTouches": False}],
             "children": [line]}
    c = canvas("LossNoteCanvas", [strip], 18)
    c["components"].append({"type": "LossNote", "Panel": GM + "/LossNoteCanvas/Panel",
                            "Line": GM + "/LossNoteCanvas/Panel/Line"})
    return c


def volume_setting(pos):
    """The main menu's volume control (content/scenes/MainMenu.json), the same slider with the same
    rule: it sets the mixer while it moves and saves the level when the finger lets go."""
    here = SETTINGS + "/PausePanel/Card/Settings"
    track = {"name": "Volume",
             "components": [rect((0, 0.5), (0, 0.5), (76, 0), (320, 34), (0, 0.5)),
                            {"type": "UIImage", "sprite": "ui_bar_track"},
                            {"type": "UIPointerHandler", "onRelease": [
                                {"target": here, "component": "SettingsMenu", "operation": "SaveVolume"}]},
                            {"type": "VolumeSlider", "minValue": -40, "maxValue": 0, "value": 0,
                             "fill": here + "/Volume/Fill", "handle": here + "/Volume/Knob",
                             "onValueChanged": [{"target": here, "component": "SettingsMenu",
                                                 "operation": "SetVolume", "argument": 0}]}],
             "children": [
                 {"name": "Fill", "components": [rect((0, 0), (1, 1)),
                                                 {"type": "UIImage", "sprite": "ui_bar_fill", "takesTouches": False}]},
                 {"name": "Knob", "components": [rect((1, 0.5), (1, 0.5), size=(58, 58)),
                                                 {"type": "UIImage", "sprite": "ui_knob", "takesTouches": False}]}]}
    speaker = {"name": "Speaker",
               "components": [rect((0, 0.5), (0, 0.5), size=(56, 56), origin=(0, 0.5)),
                              {"type": "UIImage", "sprite": "ui_speaker", "takesTouches": False}]}
    return {"name": "Settings", "components": [centred(pos, (420, 70)), {"type": "SettingsMenu"}],
            "children": [speaker, track]}


def settings_canvas():
    # On the dream map the panel offers the main menu where a level's offers the way home to the map.
    main_menu = button("MainMenu", "Main menu", (290, 215), (250, 90), SETTINGS, "TiltSensitivityUI",
                       "GoToMainMenu")
    main_menu["active"] = False
    # Every button at least 90 units (a thumb's 44 CSS px on a phone in landscape), every text at
    # least 24 (12 CSS px): the card takes nearly the whole height for them, and the width of a 4:3
    # screen less a margin for the three toggles of its bottom row.
    card = panel("Card", (1100, 700), [
        glow("Glow", (0, 290), (520, 130)),
        text("Heading", "Paused", (0, 295), (600, 60), font=48, color=GOLD),
        button("Resume", "Resume", (-290, 215), (250, 90), SETTINGS, "TiltSensitivityUI", "Resume"),
        button("Restart", "Restart", (0, 215), (250, 90), SETTINGS, "TiltSensitivityUI", "RestartCurrentLevel"),
        button("Home", "Dream map", (290, 215), (250, 90), SETTINGS, "TiltSensitivityUI", "HomeButtonAnimation"),
        main_menu,
        volume_setting((0, 127)),
        text("SensitivityLabel", "Tilt sensitivity", (0, 70), (600, 44), font=28),
        round_button("Minus", "-", (-170, 0), 90, SETTINGS, "TiltSensitivityUI", "MinusGravity"),
        text("GravityNumbers", "1.6", (0, 0), (200, 80), font=44, color=GOLD),
        round_button("Plus", "+", (170, 0), 90, SETTINGS, "TiltSensitivityUI", "PlusGravity"),
        button("HoldFlat", "Hold flat", (-185, -100), (260, 90), SETTINGS, "TiltSensitivityUI", "HoldFlatSetting"),
        button("HoldUp", "Hold upright", (95, -100), (260, 90), SETTINGS, "TiltSensitivityUI", "HoldUpSetting"),
        {"name": "HoldFlatGraphics", "components": [centred((-185, -163), (260, 32))],
         "children": [text("Text", "playing flat", (0, 0), (260, 32), font=24, color=GOLD)]},
        {"name": "HoldUprightGraphics", "active": False, "components": [centred((95, -163), (260, 32))],
         "children": [text("Text", "playing upright", (0, 0), (260, 32), font=24, color=GOLD)]},
        text("HoldingUprightLabel", "Holding upright", (-400, -245), (220, 60), font=24),
        {"name": "HoldingUpright", "components": [centred((-240, -245), (90, 90)),
                                                   {"type": "UIButton", "onClick": [
                                                       {"target": SETTINGS, "component": "TiltSensitivityUI",
                                                        "operation": "HoldingUprightStates"}]}],
         "children": [{"name": "Tick", "components": [rect((0, 0), (1, 1)),
                                                       {"type": "UIImage", "sprite": "ui_circle_empty"}]}]},
        round_button("Explain", "?", (-140, -245), 90, SETTINGS, "TiltSensitivityUI", "OpenExplainPanel"),
    ])
    card["children"] += rest_pose_controls(row_of(card, "HoldUp"), row_of(card, "Explain"))
    card["children"].append(touch_steering_toggle(row_of(card, "Explain")))
    explain = panel("HoldingUprightExplainPanel", (700, 300), [
        text("Text", "Holding upright: steer with the phone tilted towards you, as when reading.",
             (0, 50), (640, 140), font=28),
        button("Close", "Got it", (0, -90), (240, 90), SETTINGS, "TiltSensitivityUI", "CloseExplainPanel")],
        active=False)
    # The whole screen, dimmed: the game's own buttons below cannot be pressed while paused.
    pause_panel = {"name": "PausePanel", "active": False,
                   "components": [rect((0, 0), (1, 1)), {"type": "UIImage", "color": DIM}],
                   "children": [card, explain]}
    settings_button = {"name": "SettingButton",
                       "components": [rect((1, 1), (1, 1), (-24, -24), (90, 90), (1, 1)),
                                      {"type": "UIImage", "sprite": "ui_pause"},
                                      {"type": "UIButton", "onClick": [
                                          {"target": SETTINGS, "component": "TiltSensitivityUI", "operation": "Pause"}]}]}
    # Above every canvas of every scene: the pause panel covers the game.
    c = canvas("TiltSensiCanvas", [settings_button, pause_panel], 100, active=False)
    ref = lambda p: SETTINGS + "/" + p
    c["components"] += [
        {"type": "TiltSensitivityUI", "TiltSensiCanvas": SETTINGS,
         "HoldingUprightEmptyCricle": "ui_circle_empty", "HoldingUprightTickedCricle": "ui_circle_ticked",
         "SetttingButton": ref("SettingButton"), "holdFlatGraphics": ref("PausePanel/Card/HoldFlatGraphics"),
         "holdUprightGraphics": ref("PausePanel/Card/HoldUprightGraphics"), "PausePanel": ref("PausePanel"),
         "PlusButton": ref("PausePanel/Card/Plus"), "MinusButton": ref("PausePanel/Card/Minus"),
         "GravityNumbers": ref("PausePanel/Card/GravityNumbers"),
         "HoldingUpright": ref("PausePanel/Card/HoldingUpright"),
         "HoldingUprightExplainPanel": ref("PausePanel/HoldingUprightExplainPanel"),
         "HomeButton": ref("PausePanel/Card/Home"), "MainMenuButton": ref("PausePanel/Card/MainMenu")},
        {"type": "Animator", "graph": "TiltSettings", "updateMode": "real"}]
    c["components"].append(
        {"type": "RestPoseUI", "LevelHereRing": ref("PausePanel/Card/LevelHereRing"),
         "LevelHereText": ref("PausePanel/Card/LevelHereText"), "VibrationTick": ref("PausePanel/Card/Vibration/Tick"),
         "TickedCircle": "ui_circle_ticked", "EmptyCircle": "ui_circle_empty"})
    c["components"].append(
        {"type": "TouchSteeringUI", "TouchSteeringToggle": ref("PausePanel/Card/TouchSteering"),
         "TouchSteeringTick": ref("PausePanel/Card/TouchSteering/Toggle/Tick"),
         "TickedCircle": "ui_circle_ticked", "EmptyCircle": "ui_circle_empty"})
    return c


def touch_steering_toggle(row):
    """At the end of the bottom row, after the vibration toggle: whether a dragged thumb steers.
    Shown only on a phone (TouchSteeringUI), so the row's other toggles keep their places without it."""
    return {"name": "TouchSteering", "components": [centred((375, row), (290, 90))],
            "children": [
                text("Label", "Touch steering", (-50, 0), (190, 60), font=24),
                {"name": "Toggle", "components": [centred((100, 0), (90, 90)),
                                                  {"type": "UIButton", "onClick": [
                                                      {"target": SETTINGS, "component": "TouchSteeringUI",
                                                       "operation": "TouchSteeringStates"}]}],
                 "children": [{"name": "Tick", "components": [rect((0, 0), (1, 1)),
                                                               {"type": "UIImage", "sprite": "ui_circle_empty"}]}]}]}


def row_of(card, name):
    return next(c for c in card["children"] if c["name"] == name)["components"][0]["offset"][1]


def rest_pose_controls(hold_row, bottom_row):
    """Beside the flat/upright choice (its row `hold_row`): "Level here" with the ring that fills
    while the phone is held still above it and what came of it below, and the vibration toggle in
    the row below (`bottom_row`). Touch targets are 90 wide and high and texts 24 high: a thumb's
    44 CSS px and 12 CSS px of text on a phone 360 CSS px high."""
    said_row = (hold_row + bottom_row) / 2
    return [
        {"name": "LevelHereRing", "components": [centred((335, hold_row + 82), (60, 60)),
                                                  {"type": "UIImage", "sprite": "ui_level_ring", "filled": 0,
                                                   "takesTouches": False}]},
        button("LevelHere", "Level here", (335, hold_row), (150, 90), SETTINGS, "RestPoseUI", "LevelHere",
               font=24),
        text("LevelHereText", "", (335, said_row), (170, 32), font=24, color=GOLD),
        # As wide as the room between "?" and the tick: a longer language's word needs it all.
        text("VibrationLabel", "Vibration", (5, bottom_row), (170, 60), font=24),
        {"name": "Vibration", "components": [centred((140, bottom_row), (90, 90)),
                                              {"type": "UIButton", "onClick": [
                                                  {"target": SETTINGS, "component": "RestPoseUI",
                                                   "operation": "VibrationStates"}]}],
         "children": [{"name": "Tick", "components": [rect((0, 0), (1, 1)),
                                                       {"type": "UIImage", "sprite": "ui_circle_ticked"}]}]},
    ]


def level(scene, manager, title):
    return {"levelSceneName": scene, "levelManagerName": manager, "title": title}


# Each house with its bedroom (the scene and its level manager's object name) and its levels in
# order: winning a level leads to the next, the last one back to the bedroom.
def houses():
    return [
        {"vignetteName": "House2_Pressure", "bedroomSceneName": "0_BedRoom",
         "bedroomManagerName": "PressureBedroomLevelManager",
         "levels": [level("P1_PressureWaves", "PressureLevelManager1", "The pressure eases"),
                    level("P2_Underwater", "PressureLevelManager2", "The water drains away"),
                    level("P3_Balance", "PressureLevelManager3", "The plank holds level")]},
        {"vignetteName": "House1_GoodBad", "bedroomSceneName": "0_Bedroom",
         "bedroomManagerName": "GoodBadBedroomLevelManager",
         "levels": [level("1_SaveChild", "GoodBadLevelManager1", "The laser eyes close"),
                    level("2_HandsCave", "GoodBadLevelManager2", "The hands let go"),
                    level("3_CandyChase", "GoodBadLevelManager3", "The candy jar is safe")]},
    ]


template = {
    "comment": "Generated by tools/content/make_game_manager.py: edit that and run it again.",
    "name": GM,
    "components": [{"type": "GameManager", "houseHierarchy": houses(),
                    "levelBanner": "Nightmare cleared", "bedroomBanner": "A nightmare troubles the child",
                    "bedroomTitle": "Into the dream",
                    "GameOver_Canvas": GM + "/GameOverCanvas", "Win_Canvas": GM + "/GameWinCanvas",
                    "NextLvl": GM + "/NextLvlCanvas", "TiltSensiCanvas": SETTINGS,
                    "lossNote": GM + "/LossNoteCanvas"}],
    "children": [next_level_canvas(),
                 end_canvas("GameOverCanvas", "The nightmare won", "Try again: tilt gently.",
                            "Try again: drag gently."),
                 end_canvas("GameWinCanvas", "Sweet dreams", "The child sleeps soundly."),
                 loss_note_canvas(),
                 settings_canvas()],
}



def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.normpath(os.path.join(here, "..", "..", "content", "templates", "GameManager.json"))
    text = canonical(json.dumps(template))
    if "--check" in argv:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return 0
        print(f"{out} is not what tools/content/make_game_manager.py makes: edit the script, not the "
              "file, and run it again")
        return 1
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
