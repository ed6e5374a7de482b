#!/usr/bin/env python3
"""Writes the catalogue entries, their templates and the game scene under
content/. Run from the project root; the output is committed, so the build
never needs Python. Re-running gives the same files."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

SKINS = ["Striker", "Keeper", "Captain", "Winger", "Sweeper", "Playmaker", "Libero", "Rookie"]
SKINS_FA = ["مهاجم", "دروازه‌بان", "کاپیتان", "وینگر", "دفاع آخر", "هافبک", "لیبرو", "تازه‌کار"]
OUTFITS = [("Red", [0.85, 0.15, 0.15]), ("Blue", [0.15, 0.35, 0.9]), ("Green", [0.15, 0.7, 0.25]),
           ("Yellow", [0.95, 0.85, 0.15]), ("White", [0.95, 0.95, 0.95]), ("Black", [0.1, 0.1, 0.1]),
           ("Orange", [0.95, 0.5, 0.1]), ("Purple", [0.55, 0.2, 0.75]), ("Sky", [0.45, 0.75, 0.95]),
           ("Claret", [0.5, 0.1, 0.2]), ("Stripes", [0.9, 0.9, 0.3])]
OUTFITS_FA = ["قرمز", "آبی", "سبز", "زرد", "سفید", "مشکی", "نارنجی", "بنفش", "آسمانی", "زرشکی", "راه‌راه"]
BALLS = ["Classic", "Gold", "Silver", "Fire", "Ice", "Night", "Rainbow", "Leather", "Neon", "Beach", "Star", "Planet"]
THEMES = ["Field", "Jungle", "Island", "Desert", "Street"]
LEVEL_COUNT = 5


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def ref(path):
    return {"ref": path}


def asset(path):
    return {"asset": path}


def prefab(path):
    return {"prefab": path}


def obj(name, components=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    if components:
        o["components"] = [{"type": t, "fields": f} if f else {"type": t} for t, f in components]
    if children:
        o["children"] = children
    return o


def catalogue():
    for i, name in enumerate(SKINS):
        write(f"prefabs/runners/Runner{i}", {"object": obj(
            f"Runner_{name}", [("Player", {"m_Items": asset("data/Items"), "m_DataStorage": asset("data/DataStorage")})],
            [obj("BallPoint", position=[0, -0.25, 0.3])], tag="Player")})
        write(f"items/skins/Skin{i}", {"asset": "PlayerSkin", "fields": {
            "m_TitleFarsi": SKINS_FA[i], "m_TitleEnglish": name, "m_Price": 1000,
            "m_Template": prefab(f"prefabs/runners/Runner{i}")}})
    for i, (name, colour) in enumerate(OUTFITS):
        write(f"materials/outfits/Outfit{i}", {"asset": "Material", "fields": {"color": colour + [1.0]}})
        write(f"items/outfits/Outfit{i}", {"asset": "Outfit", "fields": {
            "m_TitleFarsi": OUTFITS_FA[i], "m_TitleEnglish": name, "m_Price": 1000,
            "m_Material": asset(f"materials/outfits/Outfit{i}")}})
    for i, name in enumerate(BALLS):
        write(f"prefabs/balls/Ball{i}", {"object": obj(f"Ball_{name}", tag="Ball")})
        write(f"items/balls/Ball{i}", {"asset": "BallItem", "fields": {
            "m_Title": name, "m_Price": 1000, "m_Template": prefab(f"prefabs/balls/Ball{i}")}})
    write("prefabs/effects/InvincibilityEffect", {"object": obj(
        "InvincibilityEffect", [("ParticleEffect", {"loop": True, "count": 40, "color": [1.0, 0.85, 0.2, 1.0]})])})
    write("prefabs/pickups/Coin", {"object": obj("Coin")})
    write("prefabs/ScoreText", {"object": obj("ScoreText", [("ScoreText", None)], [obj("Text", [("TextMesh", None)])])})
    write("data/Items", {"asset": "Items", "fields": {
        "m_PlayerSkins": [asset(f"items/skins/Skin{i}") for i in range(len(SKINS))],
        "m_Outfits": [asset(f"items/outfits/Outfit{i}") for i in range(len(OUTFITS))],
        "m_balls": [asset(f"items/balls/Ball{i}") for i in range(len(BALLS))],
        "m_PickupTemplate_Coin": prefab("prefabs/pickups/Coin"),
        "m_ParticleTemplate_Inv": prefab("prefabs/effects/InvincibilityEffect")}})
    write("data/DataStorage", {"asset": "DataStorage", "fields": {
        "m_UnlockLevels": [0, 5, 10, 20, 35, 50], "Purchased_Skins": [True]}})


def sounds():
    for name in ["Click", "Pick1", "LevelWin", "LevelLose", "Music1", "Music2"]:
        write(f"sounds/{name}", {"asset": "AudioClip", "fields": {"name": name}})


def level(i):
    length = 60 + 10 * i
    children = [
        obj("FinishLine", [("FinishLine", {"m_Particles": [ref(f"Levels/Level_{i + 1}/FinishLine/Confetti")]})],
            [obj("Confetti", [("ParticleEffect", {"playOnAwake": False, "count": 80})])], position=[0, 0, length]),
        obj("ShootTarget", [("ShootTarget", None)], position=[0, 1.5, length + 12]),
    ]
    if i % 2 == 1:
        children.insert(0, obj("PlayerStartPoint", [("PlayerStartPoint", None)], position=[0, 1.5, -9]))
    return obj(f"Level_{i + 1}", [("Level", {"m_LevelTheme": i % len(THEMES)})], children, active=i == 0)


def screens():
    powers = [obj(f"Btn_Power_{n}", active=False) for n in ["Invincible", "DoubleCoin", "Coins", "GoldBar"]]
    roots = [
        obj("LevelStartUI", [("LevelStartUI", {"m_PowerButtons": [ref(f"UI/LevelStartUI/{p['name']}") for p in powers]})],
            powers),
        obj("InGameUI", [("InGameUI", {"m_ShootHint": ref("UI/InGameUI/ShootHint")})], [obj("ShootHint", active=False)],
            active=False),
        obj("WinUI", [("WinUI", {"m_Particles": [ref("UI/WinUI/Confetti")]})],
            [obj("Confetti", [("ParticleEffect", {"playOnAwake": False})])], active=False),
        obj("LoseUI", active=False),
        obj("NoNetworkUI", active=False),
        obj("Transition", [("Animator", {"triggers": ["TransitionIn", "TransitionOut"]})], active=False),
    ]
    return obj("UI", [("UIControl", {
        "m_InGameUI": ref("UI/InGameUI"), "m_LevelStartUI": ref("UI/LevelStartUI"), "m_WinUI": ref("UI/WinUI"),
        "m_LoseUI": ref("UI/LoseUI"), "m_NoNetworkUI": ref("UI/NoNetworkUI"),
        "m_EventCamera": ref("Main Camera"), "m_TransitionAnimator": ref("UI/Transition")})], roots)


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


if __name__ == "__main__":
    catalogue()
    sounds()
    game_scene()
