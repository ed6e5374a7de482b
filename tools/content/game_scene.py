"""The game scene "Level_1": the level flow, the levels, the backgrounds, the
camera, the screens and the sound, in the order they start; and the
benchmark scene "Bench_Heavy", the same scene around its one heavy level."""

from content.common import *
from content.levels import heavy_level, levels
from content.materials import THEME_COLOURS
from content.screens import screens


# A theme's scenery materials, in the order of its mesh's parts.
SCENERY_SLOTS = {
    "Field": ["Accent", "Kerb", "Stripe"],
    "Jungle": ["Accent", "Kerb"],
    "Island": ["Accent", "Kerb", "PalmTrunk", "PalmLeaf"],
    "Desert": ["Accent", "Kerb"],
    "Street": ["Accent", "Kerb", "Window"],
}
# Each scenery piece covers 100 units of track; three cover the longest level.
SCENERY_CENTRES = (20, 120, 220)


def scenery(theme):
    """The theme's scenery along both sides of the track, standing on the ground;
    turned half round, the left side's piece lines the right."""
    materials = [f"themes/{theme}{slot}" for slot in SCENERY_SLOTS[theme]]
    return [obj(f"Scenery{side}{z}", [mesh(f"{theme}Scenery", materials)], position=[0, TRACK_TOP - 0.2, z],
                **({"rotation": [0, 180, 0]} if side == "R" else {}))
            for z in SCENERY_CENTRES for side in ("L", "R")]


def background(theme, shown):
    """The ground beside the track, the theme's scenery along it and its hills far off each side."""
    return obj(theme, children=[
        obj("Ground", [mesh("Box", [f"themes/{theme}Ground"])], position=[0, TRACK_TOP - 0.3, 100],
            scale=[120, 0.2, 360]),
        obj("AccentL", [mesh("Hills", [f"themes/{theme}Accent"])], position=[-30, TRACK_TOP, 120], scale=[20, 8, 300]),
        obj("AccentR", [mesh("Hills", [f"themes/{theme}Accent"])], position=[30, TRACK_TOP, 120], scale=[20, 8, 300]),
    ] + scenery(theme), active=shown)


def scene(name, level_objects):
    store = asset("data/DataStorage")
    items = asset("data/Items")
    objects = [
        # First, so the stored progress is loaded before anything starts with it.
        obj("DataStorageLoader", [("DataStorageLoader", {"m_DataStorage": store})]),
        obj("GameControl", [("GameControl", {
            "m_Levels": [ref(f"Levels/{o['name']}") for o in level_objects],
            "Levels_Base": ref("Levels"),
            "m_LevelBackgrounds": [ref(f"Backgrounds/{t}") for t in THEMES],
            "m_ScoreTextTemplate": prefab("prefabs/ScoreText"),
            "m_Items": items, "m_DataStorage": store})]),
        obj("Levels", children=level_objects),
        obj("Backgrounds", children=[background(t, t == "Field") for t in THEMES]),
        # Above, behind and left of the camera, shining down the track: warm white.
        obj("Sun", [("Light", {"color": colour("#FFF4E0"), "intensity": 0.85})], position=[-10, 20, -20],
            rotation=[50, 30, 0]),
        obj("TouchControl", [("TouchControl", None)]),
        # Where the start framing puts it: 5 up and 6 behind the runner's start, looking at him.
        obj("Main Camera", [("Camera", {"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 300}),
                            ("CameraControl", None)], position=[-0.5, 6.5, -17], rotation=[20, 0, 0]),
        screens(),
        obj("Music", [("AudioSource", {"loop": True}), ("MusicPlayer", {
            "Musics": [asset("sounds/Music1"), asset("sounds/Music2")], "m_Items": items, "m_DataStorage": store})]),
        obj("Sounds", [("AudioSource", None), ("SoundGallery", {
            "sounds": [asset(f"sounds/{n}") for n in ["Click", "Pick1", "LevelWin", "LevelLose"]]})]),
    ]
    sky = colour(THEME_COLOURS["Field"][0])
    write(f"scenes/{name}", {"fog": {"enabled": True, "color": sky, "start": 25, "end": 90},
                             "ambient": [round(c * 0.45, 3) for c in sky[:3]], "objects": objects}, tree=True)


def game_scene():
    scene("Level_1", levels())
    scene("Bench_Heavy", [heavy_level()])
