"""The shapes of the effects' bursts, for a renderer that draws a particle as
a small mesh rather than a square: 1 across in the xy plane, a tenth thick,
so they read from either side as they tumble. The hit throws stars, a pickup
sparkles, the kick puffs."""

import math

from models.geometry import Piece, oriented_outward, sphere
from models.meshfile import Mesh


def star_prism(points, inner, depth=0.1):
    """A star of `points` tips, 1 across, its faces fanned from its middle."""
    rim = []
    for k in range(2 * points):
        r = 0.5 if k % 2 == 0 else 0.5 * inner
        a = math.pi / 2 + math.pi * k / points
        rim.append((r * math.cos(a), r * math.sin(a)))
    h = depth / 2
    piece = Piece()
    for k in range(len(rim)):
        (x0, y0), (x1, y1) = rim[k], rim[(k + 1) % len(rim)]
        piece.face([(0, 0, h), (x0, y0, h), (x1, y1, h)])
        piece.face([(0, 0, -h), (x1, y1, -h), (x0, y0, -h)])
        piece.face([(x0, y0, -h), (x1, y1, -h), (x1, y1, h), (x0, y0, h)])
    return oriented_outward(piece)


def effects():
    return [
        Mesh("Star").add(star_prism(5, 0.45)),
        Mesh("Sparkle").add(star_prism(4, 0.3)),
        Mesh("Puff").add(sphere(0.5, sides=8, stacks=4)),
    ]
