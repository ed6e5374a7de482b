"""The finish set piece: the checked finish line across the track, the
goal's net and the ring the shot aims through."""

import math

from models.geometry import box, cylinder, flat, in_units_of, rect, rotate_x, washer
from models.meshfile import Mesh

WHITE, DARK = 0, 1


def finish_stripe():
    """Across the whole 8-wide track at its top, two rows of half-unit checks, a
    hair above the track so the two never flicker."""
    squares = []
    for row in range(2):
        for col in range(16):
            x0, z0 = -4 + col * 0.5, -0.5 + row * 0.5
            squares.append((rect(x0, z0, x0 + 0.5, z0 + 0.5), DARK if (row + col) % 2 else WHITE))
    return flat(squares, y=0.01)


# Where the net hangs in the goal: the posts stand at x +-3.6 on the goal line
# (z 0) and the bar lies at 2.6; the Net object is at (0, 1.3, 1.6), scaled 7.2 x 2.6 x 0.05.
NET_SCALE, NET_ORIGIN = (7.2, 2.6, 0.05), (0, 1.3, 1.6)
HALF_WIDTH, HEIGHT, DEPTH, MESH, CORD = 3.6, 2.6, 1.6, 0.4, 0.035


def cord(a, b):
    """A thin square cord from a to b along one axis."""
    centre = tuple((a[k] + b[k]) / 2 for k in range(3))
    size = tuple(max(abs(b[k] - a[k]), CORD) for k in range(3))
    return box(centre, size)


def steps(length, gap=MESH):
    n = max(1, round(length / gap))
    return [length * k / n for k in range(n + 1)]


def net():
    """A net of thin cords: the back behind the goal, the roof under the bar and
    the two sides, drawn in the goal's units and given in the Net object's. The
    cords cross through one another and never share a corner."""
    w, h, d = HALF_WIDTH, HEIGHT, DEPTH
    cords = []
    for x in steps(2 * w):
        cords.append(cord((x - w, 0, d), (x - w, h, d)))               # back, upright
        cords.append(cord((x - w, h + 0.01, 0.05), (x - w, h + 0.01, d)))  # roof, front to back
    for y in steps(h)[:-1]:
        cords.append(cord((-w, y + 0.02, d + 0.01), (w, y + 0.02, d + 0.01)))  # back, across
    for z in steps(d)[1:]:
        cords.append(cord((-w, h + 0.02, z - 0.01), (w, h + 0.02, z - 0.01)))  # roof, across
    for side in (-1, 1):
        x = side * (w + 0.01)
        for z in steps(d)[1:-1]:
            cords.append(cord((x, 0, z), (x, h, z)))                     # side, upright
        for y in steps(h)[:-1]:
            cords.append(cord((x + side * 0.01, y + 0.03, 0.05), (x + side * 0.01, y + 0.03, d)))  # side, along
    return [in_units_of(c, NET_SCALE, NET_ORIGIN) for c in cords]


def target_ring():
    """The shoot target: a ring standing upright and facing the runner (its
    flat sides along z), 1 across, with a dot in its middle."""
    upright = rotate_x(math.pi / 2)
    ring = washer(0.5, 0.36, 0.06, sides=20).mapped(upright)
    dot = cylinder(0.08, -0.03, 0.03, sides=12).mapped(upright)
    return [ring, dot]


def goal():
    return [
        Mesh("Stripe", 2).add(finish_stripe()),
        Mesh("Net").add(*net()),
        Mesh("TargetRing").add(*target_ring()),
    ]
