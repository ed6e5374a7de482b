#!/usr/bin/env python3
"""Draws the picture of every Texture asset under content/textures at the
size the asset declares, and writes it where the asset says. Run from
anywhere; the output is committed, so the build never needs Python.
Re-running gives the same bytes. A PNG under content/textures that no
Texture names any more is removed; a Texture with no painter of its own is
an error that names the asset."""

import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures.canvas import Canvas  # noqa: E402
from pictures.catalogue import PAINTERS  # noqa: E402
from pictures.png import encode_png  # noqa: E402

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
TEXTURES = os.path.join(CONTENT, "textures")
# Pictures are read by a loader that refuses anything larger.
MAX_SIDE = 8192


class BadTexture(Exception):
    pass


def texture_assets():
    """(name, asset file) of every Texture, name as "ui/back"."""
    found = []
    for folder, _, files in os.walk(TEXTURES):
        for file in files:
            if file.endswith(".json"):
                path = os.path.join(folder, file)
                found.append((os.path.relpath(path, TEXTURES)[:-len(".json")].replace(os.sep, "/"), path))
    return sorted(found)


def read_texture(name, path):
    """The PNG path under content/ and the declared size."""
    try:
        with open(path, encoding="utf-8") as f:
            asset = json.load(f)
    except (ValueError, OSError) as fault:
        raise BadTexture(f"{path}: not readable as JSON: {fault}")
    if not isinstance(asset, dict) or asset.get("asset") != "Texture" or not isinstance(asset.get("fields"), dict):
        raise BadTexture(f"{path}: not a Texture asset with fields")
    fields = asset["fields"]
    file, width, height = fields.get("file"), fields.get("width"), fields.get("height")
    if not isinstance(file, str) or not file.endswith(".png") or ".." in file.split("/") or file.startswith("/"):
        raise BadTexture(f"{path}: field 'file' must be a .png path inside content/, got {file!r}")
    for key, side in (("width", width), ("height", height)):
        if not isinstance(side, int) or not 1 <= side <= MAX_SIDE:
            raise BadTexture(f"{path}: field '{key}' must be a whole number of pixels 1 to {MAX_SIDE}, got {side!r}")
    if name not in PAINTERS:
        raise BadTexture(f"{path}: no painter draws the picture '{name}'; add one to tools/pictures/catalogue.py")
    return file, width, height


def draw(job):
    name, width, height = job
    canvas = Canvas(width, height)
    PAINTERS[name](canvas)
    return encode_png(width, height, canvas.rgba_rows())


def remove_stale(kept):
    for folder, _, files in os.walk(TEXTURES):
        for file in files:
            path = os.path.join(folder, file)
            if file.endswith(".png") and os.path.normpath(path) not in kept:
                os.remove(path)
                print(f"generate_pictures.py: removed {os.path.relpath(path, CONTENT)}, which no Texture names")


def main():
    jobs, targets, faults = [], [], []
    for name, path in texture_assets():
        try:
            file, width, height = read_texture(name, path)
        except BadTexture as fault:
            faults.append(str(fault))
            continue
        jobs.append((name, width, height))
        targets.append(os.path.normpath(os.path.join(CONTENT, file)))
    with ProcessPoolExecutor(max_workers=3) as pool:
        for target, data in zip(targets, pool.map(draw, jobs)):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(data)
    remove_stale(set(targets))
    for fault in faults:
        print(f"generate_pictures.py: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1:]:
        sys.exit(f"generate_pictures.py: takes no arguments, got {sys.argv[1]}")
    sys.exit(main())
