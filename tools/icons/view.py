"""How an icon looks at its model: a three-quarter view from the front,
a little to the model's right and above, framed to fit with a margin; one
warm light from above-front-left of the camera over the level's ambient."""

import math

from icons.raster import Raster

SIDE = 256
SAMPLES = 3
MARGIN = 0.08
YAW, PITCH = math.radians(35), math.radians(20)
# The level's light and ambient, so an item in its icon wears the colours it has on the track.
LIGHT_COLOUR = tuple(0.85 * c for c in (1.0, 0.957, 0.878))
AMBIENT = (0.252, 0.372, 0.45)


def camera():
    """(right, up, towards the camera) unit vectors; x right, y up, z forward."""
    back = (math.sin(YAW) * math.cos(PITCH), math.sin(PITCH), math.cos(YAW) * math.cos(PITCH))
    forward = tuple(-v for v in back)
    right = _unit(_cross((0.0, 1.0, 0.0), forward))
    return right, _cross(forward, right), back


def to_light(right, up, back):
    return _unit(tuple(-0.32 * r + 0.77 * u + 0.56 * b for r, u, b in zip(right, up, back)))


def render(triangles):
    """RGBA rows of the icon of the world triangles (p0, p1, p2, rgb)."""
    right, up, back = camera()
    light = to_light(right, up, back)
    projected = [[(_dot(p, right), _dot(p, up), -_dot(p, back)) for p in t[:3]] for t in triangles]
    raster = Raster(SIDE, SAMPLES)
    if not projected:
        return raster.rows()
    place = _framing([p for t in projected for p in t], raster.size)
    for (a, b, c, rgb), corners in zip(triangles, projected):
        raster.fill(*(place(p) for p in corners), _shade(rgb, _normal(a, b, c, back), light))
    return raster.rows()


def _framing(points, size):
    """Sample position of a camera-space point, the model centred and its longer side filling the frame."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    extent = max(max(xs) - min(xs), max(ys) - min(ys), 1e-9)
    scale = size * (1 - 2 * MARGIN) / extent
    return lambda p: (size / 2 + (p[0] - cx) * scale, size / 2 - (p[1] - cy) * scale, p[2])


def _normal(a, b, c, back):
    """The face's normal, turned to the camera as the game's own painter does."""
    n = _unit(_cross(tuple(q - p for p, q in zip(a, b)), tuple(q - p for p, q in zip(a, c))))
    return n if _dot(n, back) >= 0 else tuple(-v for v in n)


def _shade(rgb, normal, light):
    diffuse = max(_dot(normal, light), 0.0)
    return tuple(min(255, round(255 * min(1.0, c * (ambient + lc * diffuse))))
                 for c, ambient, lc in zip(rgb, AMBIENT, LIGHT_COLOUR))


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _unit(v):
    length = math.sqrt(_dot(v, v))
    return tuple(x / length for x in v) if length > 0 else (0.0, 1.0, 0.0)
