#!/usr/bin/env python3
"""Draws the icon of every catalogue item from its own model: a skin and a
ball from their templates, an outfit on the first skin's runner wearing the
outfit's material where the game puts it (the slot 0 of the runner's main
mesh). Writes content/icons/<Item>.png and its Texture asset beside it, and
removes files there it no longer makes. Run from anywhere; re-running gives
the same bytes. Run it after tools/generate_content.py and
tools/generate_models.py, whose output it reads."""

import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from icons.scene import BadContent, find, load_json, opened, prefab_root, triangles  # noqa: E402
from icons.view import SIDE, render  # noqa: E402
from pictures.png import encode_png  # noqa: E402

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
ICONS = os.path.join(CONTENT, "icons")
# The item lists of the catalogue and the template each kind is drawn from.
LISTS = ("m_PlayerSkins", "m_Outfits", "m_balls")


def catalogue_items():
    """(icon name, item fields, list) of every item the catalogue lists, in order."""
    lists = load_json(CONTENT, "data/Items").get("fields", {})
    items = []
    for key in LISTS:
        for reference in lists.get(key, []):
            name = reference["asset"]
            items.append((os.path.basename(name), load_json(CONTENT, name).get("fields", {}), key))
    return items


def model_of(fields, key, first_skin):
    """The opened object tree an item is shown as, and the material slots it changes."""
    if key == "m_Outfits":
        runner = opened(CONTENT, prefab_root(CONTENT, first_skin["m_Template"]["prefab"]))
        return runner, {(id(_main_mesh(runner)), 0): fields.get("m_Material")}
    return opened(CONTENT, prefab_root(CONTENT, fields["m_Template"]["prefab"])), {}


def _main_mesh(runner):
    player = next((c for c in runner.get("components", []) if c.get("type") == "Player"), {})
    path = player.get("fields", {}).get("m_MainMesh", {}).get("ref")
    target = find(runner, path) if path else None
    if target is None:
        raise BadContent(f"{runner.get('name')}: Player.m_MainMesh names no object")
    return target


def draw(job):
    name, fields, key, first_skin = job
    root, overrides = model_of(fields, key, first_skin)
    return name, encode_png(SIDE, SIDE, render(triangles(CONTENT, root, overrides)))


def write_icon(name, png):
    with open(os.path.join(ICONS, name + ".png"), "wb") as f:
        f.write(png)
    asset = {"asset": "Texture", "fields": {"file": f"icons/{name}.png", "width": SIDE, "height": SIDE}}
    with open(os.path.join(ICONS, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(asset, f, indent=2)
        f.write("\n")


def remove_stale(names):
    kept = {n + ext for n in names for ext in (".png", ".json")}
    for file in sorted(os.listdir(ICONS)):
        if file not in kept:
            os.remove(os.path.join(ICONS, file))


def main():
    try:
        items = catalogue_items()
        skins = [fields for _, fields, key in items if key == "m_PlayerSkins"]
        if not skins:
            raise BadContent("data/Items: no m_PlayerSkins to show the outfits on")
        jobs = [(name, fields, key, skins[0]) for name, fields, key in items]
        os.makedirs(ICONS, exist_ok=True)
        with ProcessPoolExecutor() as pool:
            drawn = list(pool.map(draw, jobs))
    except (BadContent, KeyError, TypeError) as fault:
        print(f"generate_icons: {fault}", file=sys.stderr)
        return 1
    for name, png in drawn:
        write_icon(name, png)
    remove_stale([name for name, _ in drawn])
    print(f"generate_icons: {len(drawn)} icons in content/icons")
    return 0


if __name__ == "__main__":
    sys.exit(main())
