"""The game scene "Level_1": the level flow, the levels, the backgrounds, the
camera, the screens and the sound, in the order they start."""

from content.common import *
from content.levels import level
from content.screens import screens


def game_scene():
    store = asset("data/DataStorage")
    items = asset("data/Items")
    objects = [
        # First, so the stored progress is loaded before anything starts with it.
        obj("DataStorageLoader", [("DataStorageLoader", {"m_DataStorage": store})]),
        obj("GameControl", [("GameControl", {
            "m_Levels": [ref(f"Levels/Level_{i + 1}") for i in range(LEVEL_COUNT)],
            "Levels_Base": ref("Levels"),
            "m_LevelBackgrounds": [ref(f"Backgrounds/{t}") for t in THEMES],
            "m_ScoreTextTemplate": prefab("prefabs/ScoreText"),
            "m_Items": items, "m_DataStorage": store})]),
        obj("Levels", children=[level(i) for i in range(LEVEL_COUNT)]),
        obj("Backgrounds", children=[obj(t, active=t == "Field") for t in THEMES]),
        obj("TouchControl", [("TouchControl", None)]),
        obj("Main Camera", [("CameraControl", None)], position=[0, 8, -19], rotation=[35, 0, 0]),
        screens(),
        obj("Music", [("AudioSource", {"loop": True}), ("MusicPlayer", {
            "Musics": [asset("sounds/Music1"), asset("sounds/Music2")], "m_Items": items, "m_DataStorage": store})]),
        obj("Sounds", [("AudioSource", None), ("SoundGallery", {
            "sounds": [asset(f"sounds/{n}") for n in ["Click", "Pick1", "LevelWin", "LevelLose"]]})]),
    ]
    write("scenes/Level_1", {"fog": {"enabled": True, "color": [0.75, 0.85, 1.0, 1.0], "start": 25, "end": 90},
                             "objects": objects})
