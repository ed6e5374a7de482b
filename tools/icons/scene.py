"""An item's template as the meshes it shows: each MeshRenderer of the
prefab's object tree, prefab copies opened, with the world matrix of its
object, its mesh's submeshes and the colours of its material slots."""

import json
import math
import os


class BadContent(Exception):
    pass


def load_json(content, name):
    path = os.path.join(content, name + ".json")
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (ValueError, OSError) as fault:
        raise BadContent(f"{path}: not readable as JSON: {fault}")


def prefab_root(content, name):
    data = load_json(content, name)
    if not isinstance(data, dict) or not isinstance(data.get("object"), dict):
        raise BadContent(f"{name}: a prefab without an object")
    return data["object"]


def opened(content, node, chain=()):
    """The object with every prefab copy in it replaced by the prefab's tree,
    the copy's own name, tag, active, transform and children laid over it."""
    if "prefab" in node:
        name = node["prefab"]
        if name in chain:
            raise BadContent(f"{name}: a copy of itself through {' > '.join(chain)}")
        root = dict(opened(content, prefab_root(content, name), chain + (name,)))
        for key in ("name", "tag", "active", "position", "rotation", "scale"):
            if key in node:
                root[key] = node[key]
        root["children"] = list(root.get("children", [])) + [opened(content, c, chain) for c in node.get("children", [])]
        return root
    node = dict(node)
    node["children"] = [opened(content, c, chain) for c in node.get("children", [])]
    return node


def find(node, path):
    """The object at a reference path of names below node ("." is node)."""
    if path in ("", "."):
        return node
    for name in path.split("/"):
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
        if node is None:
            return None
    return node


def local_matrix(node):
    """Translate, rotate (z, then x, then y, in degrees) and scale, as 3x4 rows."""
    tx, ty, tz = node.get("position", [0, 0, 0])
    rx, ry, rz = (math.radians(a) for a in node.get("rotation", [0, 0, 0]))
    sx, sy, sz = node.get("scale", [1, 1, 1])
    rotation = _mul3(_rot_y(ry), _mul3(_rot_x(rx), _rot_z(rz)))
    return [[rotation[r][0] * sx, rotation[r][1] * sy, rotation[r][2] * sz, t]
            for r, t in zip(range(3), (tx, ty, tz))]


def compose(parent, child):
    return [[sum(parent[r][k] * child[k][c] for k in range(3)) + (parent[r][3] if c == 3 else 0)
             for c in range(4)] for r in range(3)]


def transform(m, p):
    return tuple(m[r][0] * p[0] + m[r][1] * p[1] + m[r][2] * p[2] + m[r][3] for r in range(3))


def mirrored(m):
    """True when the matrix turns a solid inside out (an odd number of negative scales)."""
    a = m
    det = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
           + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
    return det < 0


def renderers(node, parent=None):
    """(object, world matrix, renderer fields) of every shown MeshRenderer under node, node included."""
    if node.get("active", True) is False:
        return
    world = local_matrix(node) if parent is None else compose(parent, local_matrix(node))
    for component in node.get("components", []):
        if component.get("type") == "MeshRenderer":
            yield node, world, component.get("fields", {})
    for child in node.get("children", []):
        yield from renderers(child, world)


def material_colour(content, reference):
    if not isinstance(reference, dict) or "asset" not in reference:
        return (1.0, 1.0, 1.0, 1.0)
    fields = load_json(content, reference["asset"]).get("fields", {})
    colour = list(fields.get("color", [1, 1, 1, 1]))
    return tuple(colour + [1.0] * (4 - len(colour)))[:4]


def mesh_submeshes(content, name, cache):
    if name not in cache:
        data = load_json(content, f"meshes/{name}")
        cache[name] = [(s["positions"], s["triangles"]) for s in data.get("fields", {}).get("submeshes", [])]
    return cache[name]


def triangles(content, root, slot_overrides=None, cache=None):
    """World triangles (p0, p1, p2, rgb) of the opened object tree. Translucent
    slots (the shadow decal under a runner) are left out: an icon stands on
    nothing. slot_overrides maps (id of an object of root, slot) to a material reference."""
    cache = {} if cache is None else cache
    slot_overrides = slot_overrides or {}
    out = []
    for node, world, fields in renderers(root):
        slots = list(fields.get("materials", []))
        for (target, slot), reference in slot_overrides.items():
            if target == id(node):
                slots += [None] * (slot + 1 - len(slots))
                slots[slot] = reference
        colours = [material_colour(content, s) for s in slots] or [(1.0, 1.0, 1.0, 1.0)]
        flip = mirrored(world)
        for i, (positions, indices) in enumerate(mesh_submeshes(content, fields.get("mesh", ""), cache)):
            colour = colours[min(i, len(colours) - 1)]
            if colour[3] < 1.0:
                continue
            points = [transform(world, positions[j:j + 3]) for j in range(0, len(positions), 3)]
            for t in range(0, len(indices) - 2, 3):
                a, b, c = (points[k] for k in indices[t:t + 3])
                out.append((a, c, b, colour[:3]) if flip else (a, b, c, colour[:3]))
    return out


def _rot_x(a):
    c, s = math.cos(a), math.sin(a)
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def _rot_y(a):
    c, s = math.cos(a), math.sin(a)
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def _rot_z(a):
    c, s = math.cos(a), math.sin(a)
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def _mul3(a, b):
    return [[sum(a[r][k] * b[k][c] for k in range(3)) for c in range(3)] for r in range(3)]
