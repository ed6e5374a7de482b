"""The menu scene "StartMenu": the start menu, the level grid, the loading
screen and the rate question, laid out as the game scene's screens are
(designed at 1080 x 1920, expanding), with the level button template, the
store and rating links and the menu's pictures. Only the start menu shows
when the scene starts."""

from content.common import *
from content.localization import tr
from content.materials import THEME_COLOURS
from content.screens import (BLUE, DARK, GOLD, GREEN, ICON_BUTTON, ITEMS, PANEL, RED, STORE, WHITE, WIDE_BUTTON,
                             button, dim, element, icon_button, image, label, path, rect, screen, stretch, text,
                             texture, wide_button)

UI = "UI"
LINKS = asset("data/StoreLinks")
LEVEL_BUTTON = "prefabs/ui/LevelButton"

# Pictures the menu adds to the screens' own, and their sizes.
MENU_TEXTURES = {"logo_fa": (1024, 512),
                 "flag_en": (256, 256), "flag_fa": (256, 256), "store": (256, 256), "play": (256, 256),
                 "level_unlocked": (256, 256), "level_locked": (256, 256), "level_next": (256, 256),
                 "lock": (256, 256)}

# The grid: 5 thumb-sized buttons a row under a fixed title and back button.
COLUMNS = 5
CELL = 170
GAP = 30
GRID_TOP = 260
GRID_BOTTOM = 60


def sky():
    return colour(THEME_COLOURS["Field"][0])


def background(colour_value):
    return element("Background", stretch(), [image(color=colour_value, raycast=False)])


def pulsing(element_object):
    element_object["components"].append({"type": "UIAnimation_Shake_B", "fields": {"m_Radius": 0.05, "m_Speed": 4}})
    return element_object


def start_ui():
    root = path(UI, "StartUI")
    children = [
        background(sky()),
        # The logo large in the upper third, over its light.
        # The light turns slowly behind the logo, the logo rocks gently, and
        # the play button pulses: all on the game's clock, so they keep step.
        element("Light", rect((0.5, 1), (0, -520), (1000, 1000), (0.5, 0.5)),
                [image("light_rays", [1, 1, 1, 0.45], False), ("UIAnimation_Spin", {"m_Speed": 20})]),
        element("Logo", rect((0.5, 1), (0, -520), (960, 480), (0.5, 0.5)),
                [image("logo", raycast=False), ("UIAnimation_Shake_A", {"m_Radius": 4, "m_Speed": 2})]),
        pulsing(wide_button("Play", tr("PLAY"), GREEN, root, "Btn_LevelsUI", rect((0.5, 0.5), (0, -260), (660, 200)),
                            icon="play")),
        # Small round buttons along the bottom.
        icon_button("Exit", "exit", root, "BtnExit", rect((0.5, 0), (-300, 200), ICON_BUTTON)),
        icon_button("Store", "store", root, "BtnPossibleTheft", rect((0.5, 0), (0, 200), ICON_BUTTON)),
        icon_button("Language", "flag_en", root, "BtnChangeLanguage", rect((0.5, 0), (300, 200), ICON_BUTTON)),
    ]
    fields = {"RateQuestionUI": ref(path(UI, "RateQuestionUI")),
              "m_FlagIcons": [texture("flag_fa"), texture("flag_en")],
              "m_Logos": [texture("logo_fa"), texture("logo")],
              "m_Flag": ref(path(root, "Language")), "m_LogoImage": ref(path(root, "Logo")), "m_Links": LINKS}
    return screen("StartUI", [("StartUI", fields)], children, active=True)


def levels_ui():
    root = path(UI, "LevelsUI")
    window = path(root, "Window")
    rows = (70 + COLUMNS - 1) // COLUMNS
    grid = element("Grid", rect((0.5, 1), (0, 0), (COLUMNS * CELL + (COLUMNS - 1) * GAP + 2 * GAP,
                                                  rows * CELL + (rows - 1) * GAP + 2 * GAP), (0.5, 1)),
                   [("GridLayout", {"cellSize": [CELL, CELL], "spacing": [GAP, GAP], "columns": COLUMNS,
                                    "padding": GAP, "fitHeight": True})])
    # Between the title bar and the bottom edge, the whole width.
    placement = rect((0, 0), (0, (GRID_BOTTOM - GRID_TOP) / 2), (0, -(GRID_TOP + GRID_BOTTOM)), (0.5, 0.5), (1, 1))
    children = [
        background(sky()),
        element("Window", placement, [image(color=[1, 1, 1, 0.15]),
                                      ("ScrollView", {"content": ref(path(window, "Grid"))})], [grid]),
        element("TitleBar", rect((0, 1), (0, 0), (0, GRID_TOP), (0.5, 1), (1, 1)), [image(color=BLUE)], [
            label("Title", tr("LEVELS"), 96, rect((0.5, 0.5), (0, 0), (600, 140)))]),
        icon_button("Back", "back", root, "BtnBack", rect((0, 1), (40, -55), ICON_BUTTON)),
    ]
    fields = {"BtnParent": ref(path(window, "Grid")), "LevelBtnTemplate1": prefab(LEVEL_BUTTON),
              "m_Contents": ITEMS, "m_DataStorage": STORE}
    return screen("LevelsUI", [("LevelsUI", fields)], children)


def level_button():
    """Rounded squares with big numbers; locked ones grey with a lock and no number; the
    next level to play in a coin-gold edge."""
    write(LEVEL_BUTTON, {"object": obj("LevelButton", [
        rect(size=(CELL, CELL)), image("level_unlocked"), button(),
        ("Btn_Level", {"LevelNumText": ref("Number"), "BodyImage": ref("."), "LockImage": ref("Lock"),
                       "PassedImage": ref("Passed"), "BtnBackImages": [texture("level_unlocked"),
                                                                      texture("level_locked")],
                       "NextBackImage": texture("level_next"),
                       "m_Contents": ITEMS, "m_DataStorage": STORE})], [
        element("Number", rect(size=(CELL, CELL - 20), pos=(0, 8)), [text("1", 84)]),
        element("Lock", rect(size=(100, 100), pos=(0, 6)), [image("lock", raycast=False)], active=False),
        element("Passed", rect((1, 1), (-30, -30), (50, 50)), [image("coin", raycast=False)], active=False)])})


def loading_ui():
    root = path(UI, "LoadingUI")
    children = [
        background(sky()),
        # The language's own logo, found by the picture's name in the language tables.
        element("Logo", rect((0.5, 1), (0, -520), (960, 480), (0.5, 0.5)),
                [("RawImage", {"texture": texture("logo"), "raycastTarget": False}),
                 ("LocalizedAsset", {"localizeTarget": ref(path(root, "Logo"))})]),
        label("Label", tr("LOADING"), 72, rect((0.5, 0), (0, 420), (800, 120)), color=WHITE),
        # Wide and low, coin gold on a dark track.
        element("Track", rect((0.5, 0), (0, 280), (900, 64)), [image("panel", [0.1, 0.1, 0.14, 0.85], False)], [
            element("Bar", rect((0, 0), (0, 0), (-16, -16), (0.5, 0.5), (1, 1)),
                    [("Image", {"sprite": texture("panel"), "color": GOLD, "type": 3, "fillMethod": 0,
                                "fillAmount": 0.0, "raycastTarget": False})])]),
    ]
    fields = {"m_LoadingBar": ref(path(root, "Track", "Bar"))}
    return screen("LoadingUI", [("LoadingUI", fields)], children, sorting=20)


def rate_question_ui():
    root = path(UI, "RateQuestionUI")
    panel = path(root, "Panel")
    children = [
        dim(),
        element("Panel", rect((0.5, 0.5), (0, 0), (900, 900)), [image("panel", PANEL)], [
            label("Title", tr("RATE_TITLE"), 80, rect((0.5, 1), (0, -120), (840, 120)), color=DARK),
            label("Question", tr("RATE_QUESTION"), 52, rect((0.5, 1), (0, -240), (840, 90)), color=DARK),
            icon_button("Back", "back", root, "BtnBack", rect((0, 1), (30, -30), (120, 120))),
            wide_button("Rate", tr("RATE_US"), BLUE, root, "BtnRate", rect((0.5, 0), (0, 300), WIDE_BUTTON)),
            wide_button("Exit", tr("EXIT"), RED, root, "BtnExit", rect((0.5, 0), (0, 100), WIDE_BUTTON))]),
    ]
    fields = {"m_Rate": ref(path(panel, "Rate")), "m_Exit": ref(path(panel, "Exit")), "m_Links": LINKS}
    return screen("RateQuestionUI", [("RateQuestionUI", fields)], children, sorting=10)


def menu_textures():
    for name, (width, height) in MENU_TEXTURES.items():
        write(f"textures/ui/{name}", {"asset": "Texture", "fields": {"file": f"textures/ui/{name}.png",
                                                                   "width": width, "height": height}})


def links():
    """Settings: where the store button and the rate question send the player."""
    write("data/StoreLinks", {"asset": "StoreLinks", "fields": {
        "m_StorePage": "https://brindle.example.org/store",
        "m_RatingPage": "https://brindle.example.org/rate"}})


def menu_scene():
    menu_textures()
    links()
    level_button()
    ui = {"m_StartUI": ref(path(UI, "StartUI")), "m_LevelsUI": ref(path(UI, "LevelsUI")),
          "m_LoadingUI": ref(path(UI, "LoadingUI")), "m_EventCamera": ref("Main Camera")}
    objects = [
        obj("DataStorageLoader", [("DataStorageLoader", {"m_DataStorage": STORE})]),
        obj("Main Camera", [("Camera", {"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 300})]),
        obj(UI, [("UIControl", ui)], [start_ui(), levels_ui(), loading_ui(), rate_question_ui()]),
        obj("Sounds", [("AudioSource", None), ("SoundGallery", {"sounds": [asset("sounds/Click")]})]),
    ]
    write("scenes/StartMenu", {"fog": {"enabled": False, "color": sky()}, "objects": objects}, tree=True)
