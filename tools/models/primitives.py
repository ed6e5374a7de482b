"""The plain shapes that content scales into place: centred at the origin,
the box 1 x 1 x 1, the cylinder and the cone 1 tall and 1 across along y
(goal posts, the spinner's pivot and the pendulum's rod stand on them), the
disc and the ring 1 across lying flat (shadows and the rings under
characters)."""

import math

from models.geometry import box, cone, cylinder, flat, washer
from models.meshfile import Mesh


def disc(sides=16):
    """A shadow blob: a flat fan facing up."""
    rim = [(0.5 * math.cos(2 * math.pi * k / sides), 0.5 * math.sin(2 * math.pi * k / sides)) for k in range(sides)]
    return flat([([(0.0, 0.0), rim[k], rim[(k + 1) % sides]], 0) for k in range(sides)])


def primitives():
    return [
        Mesh("Box").add(box()),
        Mesh("Cylinder").add(cylinder(sides=16)),
        Mesh("Cone").add(cone(sides=12)),
        Mesh("Disc").add(disc()),
        # Thin and closed, so it reads from above and from below alike; 0.9 under a
        # team mate it rings his 0.7 shadow.
        Mesh("Ring").add(washer(0.5, 0.38, 0.04, sides=16)),
    ]
