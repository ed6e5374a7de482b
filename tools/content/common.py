"""What every content module shares: where content/ is, how a file is
written, and the small builders of references and objects."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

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
