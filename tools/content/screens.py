"""The screens of the game scene: the screen controller and every screen root
below the UI object, laid out for a portrait phone (designed at 1080 x 1920,
scaled with the screen so that the whole design fits on any shape: a taller
or wider screen only moves what is anchored to its edges apart), with their
pictures as named textures and the transition's clips. No element lies over
a text or picture of its screen that it does not belong to. screens()
returns the UI object for the scene and writes the textures and clips the
screens use."""

from content.common import *
from content.localization import TextId, localized_text, tr

UI = "UI"
STORE = asset("data/DataStorage")
ITEMS = asset("data/Items")

# Colours of the screens.
GREEN = [0.263, 0.627, 0.278, 1.0]
BLUE = [0.118, 0.533, 0.898, 1.0]
RED = [0.898, 0.224, 0.208, 1.0]
GOLD = [1.0, 0.757, 0.027, 1.0]
PANEL = [1.0, 1.0, 1.0, 0.92]
DARK = [0.13, 0.13, 0.13, 1.0]
WHITE = [1.0, 1.0, 1.0, 1.0]
DIM = [0.0, 0.0, 0.0, 0.6]
EMPTY_SLOT = [0.0, 0.0, 0.0, 0.2]

# Text anchors.
MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT = 3, 4, 5

# Thumb-sized buttons: about 9 mm on a 6-inch phone.
ICON_BUTTON = [150, 150]
WIDE_BUTTON = [620, 160]

TEXTURES = [
    "panel", "button_green", "button_blue", "coin", "heart", "gold_bar", "joystick_ring", "joystick_knob",
    "back", "restart", "exit", "settings", "sound_on", "sound_off", "video", "hand_tap",
    "power_invincible", "power_double_coin", "power_coins", "power_gold_bar",
    "cup_bronze", "cup_silver", "cup_gold", "runner_down", "box_closed", "gift",
    "reward_coins_10_en", "reward_coins_20_en", "reward_coins_30_en",
    "reward_coins_10_fa", "reward_coins_20_fa", "reward_coins_30_fa",
]


def texture(name):
    return asset(f"textures/ui/{name}")


# ---------------------------------------------------------------- builders

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    """A rectangle at a point anchor (or between two anchors) of its parent."""
    return ("RectTransform", {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
                              "pivot": list(pivot or anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)})


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1))


def image(sprite=None, color=None, raycast=True):
    fields = {}
    if sprite:
        fields["sprite"] = texture(sprite)
    if color:
        fields["color"] = color
    if not raycast:
        fields["raycastTarget"] = False
    return ("Image", fields)


def text(value, size, align=MIDDLE_CENTER, color=WHITE):
    return ("Text", {"color": color, "text": value, "fontSize": size, "alignment": align})


def button(target=None, method=None):
    """A button bound in the scene to `method` of the component on `target`,
    or left for its screen to bind in code."""
    if not target:
        return ("Button", None)
    return ("Button", {"onClickTargets": [ref(target)], "onClickMethods": [method]})


def element(name, placement, components=(), children=None, **extra):
    return obj(name, [placement] + list(components), children, **extra)


def label(name, value, size, placement, align=MIDDLE_CENTER, color=WHITE):
    """A text; one of the language tables' (`tr("ID")`) follows the language."""
    components = [text(value, size, align, color)]
    if isinstance(value, TextId):
        components.append(localized_text(value.text_id))
    return element(name, placement, components)


def canvas(sorting=0, reference=(1080, 1920)):
    """Expanding: the canvas is at least the design size both ways."""
    return ("Canvas", {"renderMode": 1, "sortingOrder": sorting, "scaleMode": 1,
                       "referenceResolution": list(reference), "screenMatchMode": 1})


def screen(name, components, children, sorting=0, active=False):
    return obj(name, [canvas(sorting)] + components, children, active=active)


def inset(left, right):
    """Stretched over the parent's height, between these margins."""
    return rect((0, 0), ((left - right) / 2, 0), (-(left + right), 0), (0.5, 0.5), (1, 1))


def wide_button(name, caption, color, target, method, placement, icon=None, **extra):
    # The caption keeps to the right of the icon.
    children = [label("Label", caption, 60, inset(140, 10) if icon else stretch())]
    if icon:
        children.insert(0, element("Icon", rect((0, 0.5), (30, 0), (100, 100)), [image(icon, raycast=False)]))
    return element(name, placement, [image("button_green", color), button(target, method)], children, **extra)


def icon_button(name, sprite, target, method, placement, **extra):
    return element(name, placement, [image(sprite), button(target, method)], **extra)


def coin_panel():
    """The coins at the top left of a screen: an icon and the amount."""
    return element("CoinPanel", rect((0, 1), (40, -40), (320, 110)), [image("panel", [0, 0, 0, 0.35])], [
        element("CoinIcon", rect((0, 0.5), (15, 0), (80, 80)), [image("coin", raycast=False)]),
        label("CoinAmount", "0", 60, rect((0, 0.5), (110, 0), (200, 100)), MIDDLE_LEFT)])


def dim():
    return element("Dim", stretch(), [image(color=DIM)])


def effect(name, placement, count=16, color=GOLD):
    return element(name, placement, [("ParticleEffect", {
        "playOnAwake": False, "duration": 0.4, "count": count, "color": color, "speed": 3})])


def path(*parts):
    return "/".join(parts)


# ---------------------------------------------------------------- screens

def in_game_ui():
    root = path(UI, "InGameUI")
    slots = [-110, 0, 110]
    hearts = [element(f"Heart_{i}", rect((0.5, 0.5), (x, 0), (90, 90)), [image("heart", raycast=False)])
              for i, x in enumerate(slots)]
    gold = [element(f"GoldBar_{i}", rect((0.5, 0.5), (x, 0), (90, 90)), [image("gold_bar", EMPTY_SLOT, False)])
            for i, x in enumerate(slots)]
    joystick = element("JoystickBaseCanvas", stretch(), children=[
        # Anchored at the lower left, where the touch input measures from.
        element("JoystickBack", rect((0, 0), (0, 0), (220, 220), (0.5, 0.5)),
                [image("joystick_ring", [1, 1, 1, 0.3], False)], scale=[0, 0, 0]),
        element("JoystickFront", rect((0, 0), (0, 0), (110, 110), (0.5, 0.5)),
                [image("joystick_knob", [1, 1, 1, 0.8], False)], scale=[0, 0, 0])])
    children = [
        joystick,
        coin_panel(),
        element("Hearts", rect((0.5, 1), (0, -40), (340, 110)), children=hearts),
        element("GoldBars", rect((1, 1), (-40, -40), (340, 110)), children=gold),
        label("Level", "Level 1", 52, rect((0.5, 1), (0, -165), (600, 80))),
        icon_button("Back", "back", None, None, rect((0, 1), (40, -180), ICON_BUTTON)),
        icon_button("Restart", "restart", root, "BtnRestart", rect((1, 1), (-40, -180), ICON_BUTTON)),
        element("Skip", rect((1, 1), (-40, -350), (250, 150)), [image("button_blue", BLUE), button()], [
            element("Icon", rect((0, 0.5), (15, 0), (80, 80)), [image("video", raycast=False)]),
            label("Label", tr("SKIP"), 48, rect((1, 0.5), (-15, 0), (130, 100)), MIDDLE_RIGHT)]),
        # The hint's words are about 0.65 em a letter in the bold face: the label is sized so they clear the hand.
        element("ShootHint", rect((0.5, 0.5), (0, 300), (960, 200)), [image("panel", [0, 0, 0, 0.35], False)], [
            element("Hand", rect((0, 0.5), (25, 0), (140, 140)), [image("hand_tap", raycast=False)]),
            label("Label", tr("SHOOT_HINT"), 52, rect((1, 0.5), (-25, 0), (760, 160)))], active=False),
    ]
    fields = {
        "m_Back": ref(path(root, "Back")), "m_Skip": ref(path(root, "Skip")),
        "m_CupSprites": [texture(n) for n in ["cup_bronze", "cup_silver", "cup_gold"]],
        "m_GoldBars": [ref(path(root, "GoldBars", f"GoldBar_{i}")) for i in range(3)],
        "m_Hearts": [ref(path(root, "Hearts", f"Heart_{i}")) for i in range(3)],
        "m_CoinAmount": ref(path(root, "CoinPanel", "CoinAmount")), "m_Level": ref(path(root, "Level")),
        "JoystickBaseCanvas": ref(path(root, "JoystickBaseCanvas")),
        "JoystickBack": ref(path(root, "JoystickBaseCanvas", "JoystickBack")),
        "JoystickFront": ref(path(root, "JoystickBaseCanvas", "JoystickFront")),
        "m_ShootHint": ref(path(root, "ShootHint")), "m_Items": ITEMS, "m_DataStorage": STORE}
    return screen("InGameUI", [("InGameUI", fields)], children)


POWERS = [("Invincible", "power_invincible", tr("POWER_INVINCIBLE")), ("DoubleCoin", "power_double_coin", tr("POWER_DOUBLE_COIN")),
          ("Coins", "power_coins", tr("POWER_COINS")), ("GoldBar", "power_gold_bar", tr("POWER_GOLD_BAR"))]
SHOPS = [("Skins", "Btn_Skins", "SkinImage", tr("SHOP_SKINS")), ("Outfits", "Btn_Outfits", "OutfitImage", tr("SHOP_OUTFITS")),
         ("Balls", "Btn_Balls", "BallImage", tr("SHOP_BALLS"))]


def level_start_ui():
    root = path(UI, "LevelStartUI")
    shops = [element(f"Btn_{name}", rect((0.5, 0.5), (x, 330), (300, 340)), [image("panel", PANEL), button(root, method)], [
        element(picture, rect((0.5, 1), (0, -15), (230, 230)), [image(raycast=False)]),
        label("Label", caption, 48, rect((0.5, 0), (0, 15), (280, 70)), color=DARK)])
        for (name, method, picture, caption), x in zip(SHOPS, [-340, 0, 340])]
    powers = [element(f"Btn_Power_{name}", rect((0.5, 0.5), (0, -40), (700, 200)),
                      [image("button_green", GREEN), button(root, "Btn_Random_Video")], [
        element("Icon", rect((0, 0.5), (30, 0), (150, 150)), [image(icon, raycast=False)]),
        label("Label", caption, 56, rect((0.5, 0.5), (20, 0), (380, 150))),
        element("Video", rect((1, 0.5), (-30, 0), (100, 100)), [image("video", raycast=False)])], active=False)
        for name, icon, caption in POWERS]
    children = [
        # The lowest 30 % of the screen, where a tap starts the level.
        element("StartArea", rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 0.3)), [image(color=[1, 1, 1, 0.12],
                                                                                       raycast=False)], [
            element("Hand", rect((0.5, 0.5), (-360, 0), (150, 150)), [image("hand_tap", raycast=False)]),
            label("Label", tr("TAP_TO_START"), 64, rect((0.5, 0.5), (80, 0), (700, 150)))]),
        coin_panel(),
        icon_button("Btn_Exit", "exit", root, "Btn_Exit", rect((0, 1), (40, -180), ICON_BUTTON)),
        # Below the coins, between the exit and the settings buttons.
        label("Level", "Level 1", 72, rect((0.5, 1), (0, -190), (600, 110))),
        icon_button("Settings", "settings", None, None, rect((1, 1), (-40, -40), ICON_BUTTON)),
        # Waits behind the settings button.
        icon_button("Mute", "sound_on", root, "BtnMute", rect((1, 1), (-40, -200), ICON_BUTTON), active=False),
        # Over the offer's button, from the side the language is read from.
        label("Offer", tr("WATCH_VIDEO_FOR"), 48, rect((0.5, 0.5), (0, 100), (700, 80)), MIDDLE_LEFT),
    ] + shops + powers
    fields = {
        "m_Sound": [texture("sound_on"), texture("sound_off")],
        "m_CoinAmount": ref(path(root, "CoinPanel", "CoinAmount")), "m_Level": ref(path(root, "Level")),
        "m_Settings": ref(path(root, "Settings")), "m_Mute": ref(path(root, "Mute")),
        "m_MuteImage": ref(path(root, "Mute")),
        "m_PowerButtons": [ref(path(root, f"Btn_Power_{name}")) for name, _, _ in POWERS],
        "m_SkinImage": ref(path(root, "Btn_Skins", "SkinImage")),
        "m_OutfitImage": ref(path(root, "Btn_Outfits", "OutfitImage")),
        "m_BallImage": ref(path(root, "Btn_Balls", "BallImage")),
        "m_Items": ITEMS, "m_DataStorage": STORE}
    return screen("LevelStartUI", [("LevelStartUI", fields)], children, active=True)


def result_panel(title, children):
    return element("Panel", rect((0.5, 0.5), (0, 40), (920, 1240)), [image("panel", PANEL)],
                   [label("Title", title, 88, rect((0.5, 1), (0, -90), (860, 120)), color=DARK)] + children)


def win_ui():
    root = path(UI, "WinUI")
    panel = path(root, "Panel")
    # The gold bars between the count and the video button, clear of both.
    gold = [element(f"Gold_{i}", rect((0.5, 1), (x, -500), (160, 160)), [image("gold_bar", raycast=False)])
            for i, x in enumerate([-210, 0, 210])]
    children = [
        dim(),
        result_panel(tr("WIN_TITLE"), [
            label("Level", "Level 1", 56, rect((0.5, 1), (0, -210), (700, 90)), color=DARK),
            element("CoinIcon", rect((0.5, 1), (-220, -330), (120, 120)), [image("coin", raycast=False)]),
            label("Reward", "+ 0", 100, rect((0.5, 1), (60, -320), (420, 140)), MIDDLE_LEFT, GOLD),
        ] + gold + [
            wide_button("WatchVideo", tr("WATCH_VIDEO_COINS"), BLUE, root, "WatchVideo", rect((0.5, 0), (0, 320), WIDE_BUTTON),
                        icon="video"),
            wide_button("Continue", tr("CONTINUE"), GREEN, root, "Continue", rect((0.5, 0), (0, 120), WIDE_BUTTON))]),
        coin_panel(),
        effect("ConfettiLeft", rect((0, 1), (200, -300), (10, 10)), 60, [1, 1, 1, 1]),
        effect("ConfettiRight", rect((1, 1), (-200, -300), (10, 10)), 60, [1, 1, 1, 1]),
    ]
    fields = {
        "m_Continue": ref(path(panel, "Continue")), "m_WatchVideo": ref(path(panel, "WatchVideo")),
        "m_CoinAmount": ref(path(root, "CoinPanel", "CoinAmount")), "m_Level": ref(path(panel, "Level")),
        "m_Reward": ref(path(panel, "Reward")),
        "m_Particles": [ref(path(root, "ConfettiLeft")), ref(path(root, "ConfettiRight"))],
        "m_GoldImages": [ref(path(panel, f"Gold_{i}")) for i in range(3)],
        "m_Items": ITEMS, "m_DataStorage": STORE}
    return screen("WinUI", [("WinUI", fields)], children)


def lose_ui():
    root = path(UI, "LoseUI")
    panel = path(root, "Panel")
    children = [
        dim(),
        result_panel(tr("LOSE_TITLE"), [
            label("Level", "Level 1", 56, rect((0.5, 1), (0, -210), (700, 90)), color=DARK),
            # Between the level label and the skip button's top.
            element("Player", rect((0.5, 1), (0, -320), (300, 300)), [image("runner_down", raycast=False)]),
            wide_button("Skip", tr("SKIP_LEVEL"), BLUE, root, "Skip", rect((0.5, 0), (0, 320), WIDE_BUTTON),
                        icon="video"),
            wide_button("Retry", tr("RETRY"), GREEN, root, "Retry", rect((0.5, 0), (0, 120), WIDE_BUTTON))]),
        coin_panel(),
    ]
    fields = {
        "m_Retry": ref(path(panel, "Retry")), "m_Skip": ref(path(panel, "Skip")),
        "m_CoinAmount": ref(path(root, "CoinPanel", "CoinAmount")), "m_Level": ref(path(panel, "Level")),
        "m_Player": ref(path(panel, "Player")), "m_Items": ITEMS, "m_DataStorage": STORE}
    return screen("LoseUI", [("LoseUI", fields)], children)


def random_reward_ui():
    root = path(UI, "RandomRewardUI")
    grid = path(root, "Boxes")
    # A 3 x 3 grid of thumb-sized boxes, row by row from the top left.
    boxes = [element(f"Box_{i}", rect((0.5, 0.5), (x, y), (290, 290)),
                     [image("panel", [1, 1, 1, 0.25]), button(root, f"Btn_Reward_{i}")], [
        element("Closed", rect((0.5, 0.5), (0, 0), (250, 250)), [image("box_closed")]),
        element("Content", rect((0.5, 0.5), (0, 0), (220, 220)), [image()])])
        for i, (y, x) in enumerate((y, x) for y in [330, 0, -330] for x in [-330, 0, 330])]
    gold = [element(f"Gold_{i}", rect((0.5, 1), (x, -330), (140, 140)), [image("gold_bar", raycast=False)])
            for i, x in enumerate([-180, 0, 180])]
    children = [
        dim(),
        label("Title", tr("REWARD_TITLE"), 96, rect((0.5, 1), (0, -170), (1000, 140))),
    ] + gold + [
        element("Boxes", rect((0.5, 0.5), (0, -80), (1000, 1000)), children=boxes),
        effect("BoxBurst", rect((0.5, 0.5), (0, 0), (10, 10)), 20),
        effect("GoldBurst", rect((0.5, 0.5), (0, 0), (10, 10)), 12),
        wide_button("Continue", tr("CONTINUE"), GREEN, root, "Btn_Continue", rect((0.5, 0), (0, 140), WIDE_BUTTON),
                    active=False),
    ]
    fields = {
        "m_RewardBoxes": [ref(path(grid, f"Box_{i}", "Closed")) for i in range(9)],
        "m_RewardImages": [ref(path(grid, f"Box_{i}", "Content")) for i in range(9)],
        "m_GoldImages": [ref(path(root, f"Gold_{i}")) for i in range(3)],
        "m_Particles": [ref(path(root, "BoxBurst")), ref(path(root, "GoldBurst"))],
        "m_GoldSprites": [texture("gold_bar")],
        "m_RewardSprites": [texture(f"reward_coins_{n}_fa") for n in [10, 20, 30]],
        "m_RewardSprites_En": [texture(f"reward_coins_{n}_en") for n in [10, 20, 30]],
        "m_BtnContinue": ref(path(root, "Continue")), "m_Items": ITEMS, "m_DataStorage": STORE}
    return screen("RandomRewardUI", [("RandomRewardUI", fields)], children)


def reward_unlock_ui():
    root = path(UI, "RewardUnlockUI")
    panel = path(root, "Panel")
    children = [
        dim(),
        result_panel(tr("NEW_ITEM"), [
            element("Gift", rect((0.5, 1), (0, -240), (360, 360)), [image("gift", raycast=False)]),
            label("CoinAmount", "", 56, rect((0.5, 1), (0, -620), (700, 90)), color=DARK),
            wide_button("WatchVideo", tr("WATCH_VIDEO_COINS"), BLUE, root, "WatchVideo", rect((0.5, 0), (0, 320), WIDE_BUTTON),
                        icon="video"),
            wide_button("Continue", tr("CONTINUE"), GREEN, root, "Continue", rect((0.5, 0), (0, 120), WIDE_BUTTON))]),
    ]
    fields = {"m_Continue": ref(path(panel, "Continue")), "m_WatchVideo": ref(path(panel, "WatchVideo")),
              "m_CoinAmount": ref(path(panel, "CoinAmount")), "m_DataStorage": STORE}
    return screen("RewardUnlockUI", [("RewardUnockUI", fields)], children)


def no_network_ui():
    return screen("NoNetworkUI", [], [
        element("Message", rect((0.5, 0.5), (0, 0), (860, 220)), [image("panel", RED)],
                [label("Label", tr("NO_INTERNET"), 60, stretch())])], sorting=50)


def transition():
    """A black cover over everything: it fades away as a scene starts and
    comes back on "TransitionOut", during the second before the reload. Its
    canvas matches a height of 1400, which CanvasSizeFix fits edge to edge."""
    cover = element("Cover", rect((0.5, 0.5), (0, 0), (788, 1400)),
                    [image(color=[0.05, 0.05, 0.08, 1.0], raycast=False), ("CanvasSizeFix", None)])
    return obj("Transition", [("Canvas", {"renderMode": 1, "sortingOrder": 100, "scaleMode": 1,
                                          "referenceResolution": [787.5, 1400], "matchWidthOrHeight": 1}),
                              ("Animator", {"controller": asset("animations/screens/Transition")})],
               [cover], active=False)


def fade_clip(name, alpha_from, alpha_to, length, shown_at_end):
    write(f"animations/screens/{name}", {"asset": "AnimationClip", "fields": {"length": length, "tracks": [
        {"path": "Cover", "property": "color",
         "a": {"keys": [{"time": 0, "value": alpha_from}, {"time": length, "value": alpha_to}]}},
        {"path": "Cover", "property": "active",
         "value": {"keys": [{"time": 0, "value": 1}, {"time": length, "value": 1 if shown_at_end else 0}]}}]}})


def transition_animations():
    fade_clip("CoverFadeIn", 0.0, 1.0, 0.8, True)
    fade_clip("CoverFadeOut", 1.0, 0.0, 0.5, False)
    write("animations/screens/Transition", {"asset": "AnimatorController", "fields": {
        "triggers": ["TransitionIn", "TransitionOut"],
        "defaultState": "Opening",
        "states": [{"name": "Opening", "clip": asset("animations/screens/CoverFadeOut")},
                   {"name": "Closing", "clip": asset("animations/screens/CoverFadeIn")}],
        "transitions": [{"anyState": True, "to": "Closing", "trigger": "TransitionOut"},
                        {"anyState": True, "to": "Opening", "trigger": "TransitionIn"}]}})


# Pictures drawn at the shape they are shown at, so their rounded corners stay round; the rest are square.
TEXTURE_SIZES = {"button_green": (512, 144), "button_blue": (256, 160)}


def textures():
    from content.shops import TEXTURES as SHOP_TEXTURES
    for name in TEXTURES + SHOP_TEXTURES:
        width, height = TEXTURE_SIZES.get(name, (256, 256))
        write(f"textures/ui/{name}", {"asset": "Texture", "fields": {"file": f"textures/ui/{name}.png",
                                                                   "width": width, "height": height}})


def screens():
    # The shops' screens use the builders above.
    from content.shops import shops
    textures()
    transition_animations()
    roots = [
        level_start_ui(),
        in_game_ui(),
        win_ui(),
        lose_ui(),
        random_reward_ui(),
        reward_unlock_ui(),
    ] + shops() + [
        no_network_ui(),
        transition(),
        obj("Ads", [("ZefaMainControl", None)]),
    ]
    ui = {name: ref(path(UI, target)) for name, target in [
        ("m_InGameUI", "InGameUI"), ("m_LevelStartUI", "LevelStartUI"), ("m_LoseUI", "LoseUI"),
        ("m_WinUI", "WinUI"), ("m_RewardUnlockUI", "RewardUnlockUI"), ("m_SkinUI", "SkinUI"),
        ("m_TeamUI", "TeamUI"), ("m_BallUI", "BallUI"), ("m_NoNetworkUI", "NoNetworkUI"),
        ("m_RandomRewardUI", "RandomRewardUI")]}
    ui["m_EventCamera"] = ref("Main Camera")
    ui["m_TransitionAnimator"] = ref(path(UI, "Transition"))
    return obj(UI, [("UIControl", ui)], roots)
