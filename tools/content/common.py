"""What every content module shares: where content/ is, how a file is
written, and the small builders of references and objects."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

SKINS = ["Striker", "Keeper", "Captain", "Winger", "Sweeper", "Playmaker", "Libero", "Rookie"]
# Each skin's own look: the colour of its face and hands, and of its hair.
SKIN_LOOKS = [("#F1C27D", "#4E342E"), ("#C68642", "#1B1B1B"), ("#FFDBAC", "#E6B422"), ("#8D5524", "#212121"),
              ("#E0AC69", "#A0522D"), ("#F1C27D", "#D84315"), ("#FFE0BD", "#5D4037"), ("#C68642", "#ECEFF1")]
SKINS_FA = ["مهاجم", "دروازه‌بان", "کاپیتان", "وینگر", "دفاع آخر", "هافبک", "لیبرو", "تازه‌کار"]
OUTFITS = [("Red", [0.85, 0.15, 0.15]), ("Blue", [0.15, 0.35, 0.9]), ("Green", [0.15, 0.7, 0.25]),
           ("Yellow", [0.95, 0.85, 0.15]), ("White", [0.95, 0.95, 0.95]), ("Black", [0.1, 0.1, 0.1]),
           ("Orange", [0.95, 0.5, 0.1]), ("Purple", [0.55, 0.2, 0.75]), ("Sky", [0.45, 0.75, 0.95]),
           ("Claret", [0.5, 0.1, 0.2]), ("Stripes", [0.9, 0.9, 0.3])]
OUTFITS_FA = ["قرمز", "آبی", "سبز", "زرد", "سفید", "مشکی", "نارنجی", "بنفش", "آسمانی", "زرشکی", "راه‌راه"]
BALLS = ["Classic", "Gold", "Silver", "Fire", "Ice", "Night", "Rainbow", "Leather", "Neon", "Beach", "Star", "Planet"]
THEMES = ["Field", "Jungle", "Island", "Desert", "Street"]

# The track's top, and the height of a character's root above it: the runner
# starts at y 1.5, his feet half a unit lower on the track.
TRACK_TOP = 1.0
CHARACTER_Y = 1.5



def write(path, data, tree=False):
    """Pretty-printed, or with `tree` one object of the object tree a line:
    a scene holds thousands of objects, and indenting every field of each
    made the game scene four times the size of its data."""
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        if tree:
            f.write(tree_json(data, 0))
        else:
            json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


# The lists of an object tree: a scene's top objects and each object's children.
TREE_LISTS = ("objects", "children")


def tree_json(value, depth):
    """JSON without spaces, but each element of a tree list on a line of its
    own, indented by its depth, so that a change or a load error names a line
    of one object."""
    if isinstance(value, dict):
        fields = []
        for key, item in value.items():
            name = json.dumps(key, ensure_ascii=False)
            if key in TREE_LISTS and isinstance(item, list) and item:
                line = "\n" + "  " * (depth + 1)
                fields.append(f"{name}:[{line}" + f",{line}".join(tree_json(o, depth + 1) for o in item) + "]")
            else:
                fields.append(f"{name}:{tree_json(item, depth)}")
        return "{" + ",".join(fields) + "}"
    if isinstance(value, list):
        return "[" + ",".join(tree_json(item, depth) for item in value) + "]"
    return json.dumps(value, ensure_ascii=False)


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


def copy(prefab_path, name, position, **extra):
    """A copy of a prefab placed in a level."""
    o = {"prefab": prefab_path, "name": name, "position": [round(v, 3) for v in position]}
    o.update(extra)
    return o


def mesh(name, materials, **fields):
    fields.update({"mesh": name, "materials": [asset(f"materials/{m}") for m in materials]})
    return ("MeshRenderer", fields)


def colour(hex_code, alpha=1.0):
    h = hex_code.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [alpha]


def curve(*keys):
    """A curve from (time, value[, inTangent, outTangent]) tuples."""
    out = []
    for k in keys:
        key = {"time": k[0], "value": k[1]}
        if len(k) > 2:
            key["inTangent"] = k[2]
            key["outTangent"] = k[3]
        out.append(key)
    return {"keys": out}
