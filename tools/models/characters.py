"""The chibi characters' parts, in the units their objects are scaled by:
the head a sphere 1 across (scaled 0.4 at y 0.58), the body a capsule 2 tall
(scaled 0.42 x 0.5 x 0.32 at y 0.05, so it reaches from the hips' shorts up
to the chin), limbs hanging 1 unit down from their shoulder or hip so the
clips swing them about it, and the enemy's horns. Characters face +z."""

import math

from models.geometry import between, box, cone, in_units_of, lathe, rotate_z, sphere
from models.meshfile import Mesh

HAIR, SKIN = 1, 0


def hair_cap(centroid, normal, submesh):
    """Hair over the top and down the back; the face stays clear."""
    _, y, z = centroid
    return HAIR if y > 0.05 or (z < -0.12 and y > -0.3) else SKIN


def head_sphere():
    return sphere(0.5, sides=12, stacks=7).painted(hair_cap)


def eyes():
    """Two tall dark eyes, half sunk into the face, wide apart as a chibi's are."""
    return [box((side * 0.17, -0.12, 0.44), (0.12, 0.18, 0.1), HAIR) for side in (-1, 1)]


def brows():
    """Slanted down to the middle: the enemy glares."""
    return [box((side * 0.16, 0.02, 0.43), (0.2, 0.06, 0.1), HAIR).mapped(rotate_z(side * 0.45))
            for side in (-1, 1)]


SHIRT, SHORTS, LEGS = 0, 1, 2


def body_band(centroid, normal, submesh):
    """The shirt above the waist, the shorts over the hips, and the bottom in the
    legs' colour, where the legs come out."""
    y = centroid[1]
    return LEGS if y < -0.75 else SHORTS if y < -0.3 else SHIRT


def capsule():
    # A round bottom of radius 0.5 under a 1-tall middle, an extra ring at the
    # waist, and shoulders half as high as the bottom is deep: a full cap would
    # climb over the chin of the head sitting on it and hide the face.
    profile = [(0, -1)]
    profile += [(0.5 * math.sin(math.radians(a)), -0.5 - 0.5 * math.cos(math.radians(a))) for a in (30, 60, 90)]
    profile += [(0.5, -0.3), (0.5, 0.5)]
    profile += [(0.5 * math.sin(math.radians(a)), 0.5 + 0.25 * math.cos(math.radians(a))) for a in (60, 30)]
    profile += [(0, 0.75)]
    return lathe(profile, 12).painted(body_band)


def limb():
    """Flat on top, where it sits inside the body, rounded at the hand or foot."""
    return lathe([(0.5, 0), (0.5, -0.78), (0.38, -0.94), (0, -1)], 8)


LEG, BOOT = 0, 1


def leg():
    """A limb with a boot pointing forward, so a stride reads from behind and
    from the side: the boot sticks out 0.6 of the leg's width ahead."""
    boot = box((0, -0.9, 0.25), (1.1, 0.22, 1.5), BOOT)
    return [limb(), boot]


def horns():
    """Two horns rising out and up from the head, drawn in the character's own
    units and given in those of the Horns object (at y 0.82, scaled 0.4 x 0.15 x 0.1),
    so they stand well clear of the head whatever the squash."""
    scale, origin = (0.4, 0.15, 0.1), (0, 0.82, 0)
    out = []
    for side in (-1, 1):
        horn = cone(0.045, 0, 1, sides=6)
        base, tip = (side * 0.1, 0.72, 0.0), (side * 0.25, 1.0, -0.02)
        out.append(in_units_of(between(horn, base, tip), scale, origin))
    return out


def characters():
    return [
        Mesh("Sphere", 2).add(head_sphere()),
        Mesh("Head", 2).add(head_sphere(), *eyes()),
        Mesh("EnemyHead", 2).add(head_sphere(), *eyes(), *brows()),
        Mesh("Capsule", 3).add(capsule()),
        Mesh("Limb").add(limb()),
        Mesh("Leg", 2).add(*leg()),
        Mesh("Horns").add(*horns()),
    ]
