"""What stands on the track: the striped obstacle, the hit target, the
pendulum's gantry, and the ball."""

import math

from models.geometry import box, hull, in_units_of, washer, rotate_x
from models.meshfile import Mesh

ORANGE, WHITE = 0, 1


def hazard(centroid, normal, submesh):
    """Diagonal stripes, a quarter unit wide, running on round the block's edges."""
    x, y, z = centroid
    return WHITE if math.floor((x + y + 1) / 0.25) % 2 else ORANGE


def striped_box():
    cuts = [k * 0.25 - 1 for k in range(1, 8)]
    return box().sliced(lambda p: p[0] + p[1], cuts).painted(hazard)


def hit_target():
    """An orange box with a white ring on the faces the ball comes at and leaves by."""
    rings = [washer(0.36, 0.22, 0.04, sides=12, submesh=WHITE).mapped(rotate_x(math.pi / 2))
             .translated(0, 0, side * 0.51) for side in (-1, 1)]
    return [box()] + rings


def gantry():
    """The pendulum's frame: a beam across the track 3.6 above it on two legs
    standing just outside the kerbs, drawn in the pendulum's units and given in
    those of its Frame (scaled 8 x 0.3 x 0.3)."""
    scale, top = (8, 0.3, 0.3), 3.6
    parts = [box((0, 0, 0), (8.8, 0.3, 0.3))]
    for side in (-1, 1):
        x = side * 4.25
        parts.append(box((x, -top / 2, 0), (0.3, top, 0.3)))
        parts.append(box((x, -top + 0.05, 0), (0.6, 0.1, 0.6)))
    return [in_units_of(p, scale) for p in parts]


def truncated_icosahedron():
    """The football's 60 corners, 12 pentagons and 20 hexagons."""
    phi = (1 + 5 ** 0.5) / 2
    seeds = [(0, 1, 3 * phi), (1, 2 + phi, 2 * phi), (phi, 2, 2 * phi + 1)]
    points = set()
    for a, b, c in seeds:
        for sa in (-1, 1):
            for sb in (-1, 1):
                for sc in (-1, 1):
                    p = (sa * a, sb * b, sc * c)
                    points |= {p, (p[1], p[2], p[0]), (p[2], p[0], p[1])}
    radius = math.sqrt(1 + 9 * phi * phi)
    return [tuple(0.5 * v / radius for v in p) for p in points]


PATCH = 1


def ball():
    """1 across: the template scales it to 0.35. Hexagons take slot 0, the
    pentagons slot 1 (the dark patches, drawn in the ball's colour where the
    ball gives one slot); flat-shaded faces read as a football even in one colour."""
    piece = hull(truncated_icosahedron())
    for k, (face, submesh) in enumerate(piece.faces):
        piece.faces[k] = (face, PATCH if len(face) == 5 else 0)
    return piece


def props():
    return [
        Mesh("StripedBox", 2).add(striped_box()),
        Mesh("HitTarget", 2).add(*hit_target()),
        Mesh("Gantry").add(*gantry()),
        Mesh("Ball", 2).add(ball()),
    ]
