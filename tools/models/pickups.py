"""What the runner picks up, each standing in the xy plane to face him and
spin about y: the coin (scaled 0.45 x 0.45 x 0.08), the gold bar (0.6 x 0.25
x 0.3, an ingot lying down) and the key (0.25 x 0.5 x 0.08)."""

import math

from models.geometry import box, hull, in_units_of, lathe, rotate_x, rotate_y, washer
from models.meshfile import Mesh

FACE, RIM = 0, 1


def coin():
    """A raised rim round a sunken face on both sides, turned to face +z."""
    profile = [(0, -0.3), (0.38, -0.3), (0.38, -0.5), (0.5, -0.5), (0.5, 0.5), (0.38, 0.5), (0.38, 0.3), (0, 0.3)]
    piece = lathe(profile, 12).painted(lambda c, n, s: FACE if abs(c[1]) > 0.29 and math.hypot(c[0], c[2]) < 0.38
                                       else RIM)
    return piece.mapped(rotate_x(math.pi / 2))


BAR, GLINT = 0, 1


def gold_bar():
    """An ingot narrowing to its top, with two glints lying on the top face."""
    bottom = [(sx * 0.5, -0.5, sz * 0.5) for sx in (-1, 1) for sz in (-1, 1)]
    top = [(sx * 0.38, 0.5, sz * 0.3) for sx in (-1, 1) for sz in (-1, 1)]
    ingot = hull(bottom + top)
    # Drawn in world units on the bar's 0.6 x 0.25 x 0.3, so the glints are thin slivers whatever the
    # squash, and slanted across the bar.
    scale = (0.6, 0.25, 0.3)
    glints = [in_units_of(box((x, 0.125 + 0.004, 0), (w, 0.008, 0.14), GLINT).mapped(rotate_y(0.5)), scale)
              for x, w in ((-0.05, 0.05), (0.04, 0.02))]
    return [ingot] + glints


def key():
    """A round bow on top, a shaft and two teeth, drawn in world units on the
    key's 0.25 x 0.5 x 0.08 so the bow stays round."""
    scale = (0.25, 0.5, 0.08)
    bow = washer(0.125, 0.065, 0.08, sides=12).mapped(rotate_x(math.pi / 2)).translated(0, 0.125, 0)
    shaft = box((0, -0.08, 0), (0.05, 0.34, 0.07))
    teeth = [box((0.05, y, 0), (0.06, 0.035, 0.07)) for y in (-0.225, -0.16)]
    return [in_units_of(p, scale) for p in [bow, shaft] + teeth]


def pickups():
    return [
        Mesh("Coin", 2).add(coin()),
        Mesh("GoldBar", 2).add(*gold_bar()),
        Mesh("Key").add(*key()),
    ]
