"""The track's surroundings. Hills: the far range beside the track, in the
units of an object scaled 20 x 8 x 300 standing on the ground. Scenery: for
each theme a 100-unit stretch of things beside the left edge of the track
(x from -4.6 outwards, z from -50 to 50, y 0 the ground's top), drawn in
world units; the same mesh turned half round stands on the right. All
drawn from fixed seeds, so every run writes the same files."""

import math
import random

from models.geometry import between, box, cylinder, flat, hull, in_units_of, rect
from models.meshfile import Mesh

STRETCH = 50  # half the length of a scenery stretch
JITTERED = 1e-7  # jittered points are never meant to share a plane
EDGE = -4.6   # just outside the kerb


def mound(rng, cx, cz, radius, height, sides=7):
    """A low-poly hill: a jittered ring on the ground, a smaller one up its side
    and a rounded top."""
    points = []
    for ring, (r, y) in enumerate(((1.0, -0.1), (0.6, 0.55), (0.2, 1.0))):
        n = sides - 2 * ring
        for k in range(n):
            a = 2 * math.pi * (k + rng.random() * 0.4) / n
            rr = radius * r * rng.uniform(0.85, 1.1)
            points.append((cx + rr * math.cos(a), height * y, cz + rr * math.sin(a) * rng.uniform(0.9, 1.3)))
    return hull(points, flat_within=JITTERED)


def hills():
    rng = random.Random(11)
    scale = (20, 8, 300)
    mounds, z = [], -150.0
    while z < 150:
        radius = rng.uniform(6, 10)
        mounds.append(mound(rng, rng.uniform(-4, 4), z + radius * 0.6, radius, rng.uniform(3, 8)))
        z += radius * 1.2
    return [in_units_of(m, scale) for m in mounds]


def along(rng, gap, jitter):
    """Places every `gap` units down the stretch, each moved by up to `jitter`."""
    z = -STRETCH + gap / 2
    while z < STRETCH:
        yield z + rng.uniform(-jitter, jitter)
        z += gap


def blob(rng, centre, radii, points=9):
    """A rounded clump (leaves, a bush, a rock) from jittered points on an ellipsoid."""
    out = []
    for k in range(points):
        y = -1 + 2 * (k + 0.5) / points
        a = k * 2.4 + rng.random()
        r = math.sqrt(1 - y * y)
        out.append((centre[0] + radii[0] * r * math.cos(a), centre[1] + radii[1] * y,
                    centre[2] + radii[2] * r * math.sin(a)))
    return hull(out, flat_within=JITTERED)


# Field: [Accent fence, Kerb white lines, mown stripe]
def field():
    rng = random.Random(21)
    fence = [box((EDGE - 0.7, 0.45, z), (0.12, 0.9, 0.12)) for z in along(rng, 5, 0)]
    fence += [box((EDGE - 0.7, y, 0), (0.06, 0.1, 2 * STRETCH - 0.1)) for y in (0.35, 0.7)]
    lines = flat([(rect(EDGE - 0.35, -STRETCH, EDGE - 0.2, STRETCH), 1)], y=0.01)
    stripes = flat([(rect(-60, z, EDGE - 0.1, z + 5), 2) for z in range(-STRETCH, STRETCH, 10)], y=0.005)
    return Mesh("FieldScenery", 3).add(*fence, lines, stripes)


# Jungle: [Accent trunks, Kerb big leaves]
def tree(rng, x, z, height):
    trunk = between(cylinder(0.22, 0, 1, sides=6), (x, -0.05, z), (x + rng.uniform(-0.3, 0.3), height, z))
    crown = blob(rng, (x, height + 0.3, z), (rng.uniform(1.4, 2.0), rng.uniform(0.9, 1.3), rng.uniform(1.4, 2.0)))
    return [trunk, crown.all_in(1)]


def jungle():
    rng = random.Random(31)
    parts = []
    for z in along(rng, 7, 1.5):
        parts += tree(rng, rng.uniform(-8.0, -6.6), z, rng.uniform(2.8, 4.2))
    for z in along(rng, 11, 3):
        parts += tree(rng, rng.uniform(-16, -11), z, rng.uniform(4.5, 6.5))
    for z in along(rng, 9, 3):
        parts.append(blob(rng, (rng.uniform(-9.5, -8.5), 0.3, z), (1.2, 0.7, 1.2)).all_in(1))
    return Mesh("JungleScenery", 2).add(*parts)


# Island: [Accent rocks, Kerb water, palm trunk, palm leaves]
def palm(rng, x, z):
    """A bending trunk leaning away from the track, toward the sea, under five leaves."""
    lean = rng.uniform(0.6, 1.4)
    joints = [(x - lean * (k / 3) ** 2, 3.6 * k / 3 - (0.05 if k == 0 else 0), z) for k in range(4)]
    parts = [between(cylinder(0.2 - 0.03 * k, 0, 1, sides=5), joints[k], joints[k + 1]).all_in(2)
             for k in range(3)]
    top = joints[-1]
    for k in range(5):
        a = 2 * math.pi * (k + rng.random() * 0.3) / 5
        tip = (top[0] + 1.8 * math.cos(a), top[1] - 0.7, top[2] + 1.8 * math.sin(a))
        side = (-math.sin(a) * 0.35, 0, math.cos(a) * 0.35)
        mid = tuple((top[i] + tip[i]) / 2 for i in range(3))
        leaf = hull([(top[0], top[1] + 0.1, top[2]), tip, (mid[0] + side[0], mid[1] + 0.25, mid[2] + side[2]),
                     (mid[0] - side[0], mid[1] + 0.25, mid[2] - side[2]), (mid[0], mid[1] + 0.1, mid[2])])
        parts.append(leaf.all_in(3))
    return parts


def island():
    rng = random.Random(41)
    parts = [flat([(rect(-60, -STRETCH, -10.5, STRETCH), 1)], y=0.01)]
    for z in along(rng, 5, 1.5):
        size = rng.uniform(0.5, 1.2)
        parts.append(blob(rng, (rng.uniform(-10.8, -9.2), size * 0.3, z), (size, size * 0.7, size), points=7))
    for z in along(rng, 9, 2):
        parts += palm(rng, rng.uniform(-8.5, -6.0), z)
    return Mesh("IslandScenery", 4).add(*parts)


# Desert: [Accent rock, Kerb cacti]
def cactus(rng, x, z, height):
    parts = [cylinder(0.28, -0.05, height, sides=6).translated(x, 0, z).all_in(1)]
    for side in rng.sample((-1, 1), rng.randint(1, 2)):
        y = rng.uniform(0.35, 0.6) * height
        elbow = (x, y, z + side * 0.75)
        parts.append(between(cylinder(0.16, 0, 1, sides=6), (x, y, z + side * 0.2), elbow).all_in(1))
        parts.append(between(cylinder(0.16, 0, 1, sides=6), (elbow[0], elbow[1] - 0.15, elbow[2]),
                             (elbow[0], elbow[1] + rng.uniform(0.6, 1.1), elbow[2])).all_in(1))
    return parts


def desert():
    rng = random.Random(51)
    parts = []
    for z in along(rng, 9, 2.5):
        parts += cactus(rng, rng.uniform(-9, -6), z, rng.uniform(1.6, 2.6))
    for z in along(rng, 7, 2):
        size = rng.uniform(0.6, 1.4)
        parts.append(blob(rng, (rng.uniform(-13, -9.5), size * 0.3, z), (size * 1.3, size * 0.8, size), points=7))
    for z in along(rng, 25, 4):
        w = rng.uniform(5, 8)
        top = [(x, rng.uniform(5, 8), zz) for x, zz in ((-w * 0.35, -w * 0.4), (w * 0.35, -w * 0.35),
                                                          (w * 0.3, w * 0.4), (-w * 0.4, w * 0.3))]
        base = [(x * 1.5, -0.1, zz * 1.5) for x, _, zz in top]
        parts.append(hull([(p[0] + rng.uniform(-22, -18), p[1], p[2] + z) for p in top + base], flat_within=JITTERED))
    return Mesh("DesertScenery", 2).add(*parts)


# Street: [Accent buildings, Kerb pavement, windows]
FLOOR, WINDOW_HEIGHT = 3.0, 1.2


def building(rng, x0, z0, z1):
    depth = rng.uniform(6, 10)
    floors = rng.randint(2, 6)
    height = floors * FLOOR + 0.6
    block = box((x0 - depth / 2, height / 2 - 0.05, (z0 + z1) / 2), (depth, height + 0.1, z1 - z0))
    cuts = []
    for f in range(floors):
        cuts += [f * FLOOR + 1.2, f * FLOOR + 1.2 + WINDOW_HEIGHT]
    sliced = block.sliced(lambda p: p[1], cuts)
    return sliced.painted(lambda c, n, s: 2 if abs(n[1]) < 1e-6 and window_band(c[1]) else 0)


def window_band(y):
    within = y % FLOOR
    return 1.2 < within < 1.2 + WINDOW_HEIGHT


def street():
    rng = random.Random(61)
    parts = [flat([(rect(EDGE - 2.4, -STRETCH, EDGE, STRETCH), 1)], y=0.02)]
    z = -STRETCH
    while z < STRETCH - 3:
        width = min(rng.uniform(6, 10), STRETCH - z)
        parts.append(building(rng, EDGE - 3.0 - rng.uniform(0, 1.5), z + 0.3, z + width - 0.3))
        z += width
    return Mesh("StreetScenery", 3).add(*parts)


def themes():
    return [Mesh("Hills").add(*hills()), field(), jungle(), island(), desert(), street()]
