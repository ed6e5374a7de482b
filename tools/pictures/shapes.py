"""Shapes as signed distances in design units: negative inside, positive
outside, and never changing faster than the distance itself (every shape is
1-Lipschitz), so that the canvas may skip whole pixels that lie further from
an edge than their own half diagonal. Each shape also knows a box that holds
it, which bounds the pixels a fill visits.

Shapes combine with | (union), & (intersection) and - (cut away), and move
with moved(), rotated() and grown()."""

import math

INFINITE_BOX = (-1e9, -1e9, 1e9, 1e9)


class Shape:
    def __init__(self, distance, box):
        self.distance = distance
        self.box = box

    def __or__(self, other):
        return union(self, other)

    def __and__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _box_meet(self.box, other.box))

    def __sub__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def grown(self, by):
        """The shape widened by `by` on every side (narrowed when negative)."""
        d = self.distance
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x, y) - by, (x0 - by, y0 - by, x1 + by, y1 + by))

    def outline(self, width):
        """A band of `width` centred on the shape's edge."""
        d = self.distance
        half = width / 2
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: abs(d(x, y)) - half, (x0 - half, y0 - half, x1 + half, y1 + half))

    def moved(self, dx, dy):
        d = self.distance
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def scaled(self, k):
        """`k` times larger about the origin."""
        d = self.distance
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x / k, y / k) * k, (x0 * k, y0 * k, x1 * k, y1 * k))

    def rotated(self, degrees, cx, cy):
        """Turned clockwise on the picture (rows run down) about (cx, cy)."""
        d = self.distance
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

        def turned(x, y):
            px, py = x - cx, y - cy
            return d(cx + c * px + s * py, cy - s * px + c * py)

        x0, y0, x1, y1 = self.box
        corners = [(cx + c * (x - cx) - s * (y - cy), cy + s * (x - cx) + c * (y - cy))
                   for x in (x0, x1) for y in (y0, y1)]
        xs, ys = [p[0] for p in corners], [p[1] for p in corners]
        return Shape(turned, (min(xs), min(ys), max(xs), max(ys)))

    def mirrored(self, axis_x):
        """Flipped left to right about the vertical line x = axis_x."""
        d = self.distance
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(2 * axis_x - x, y), (2 * axis_x - x1, y0, 2 * axis_x - x0, y1))


def _box_join(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _box_meet(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def union(*shapes):
    distances = [s.distance for s in shapes]
    box = shapes[0].box
    for s in shapes[1:]:
        box = _box_join(box, s.box)
    if len(distances) == 2:
        a, b = distances
        return Shape(lambda x, y: min(a(x, y), b(x, y)), box)
    return Shape(lambda x, y: min(d(x, y) for d in distances), box)


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    """Not an exact distance, but scaled so that it never outruns one."""
    k = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k, (cx - rx, cy - ry, cx + rx, cy + ry))


def rounded_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r

    return Shape(distance, (x0, y0, x1, y1))


def capsule(ax, ay, bx, by, r):
    """A stroke from a to b with round ends, `r` its half width."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-12

    def distance(x, y):
        px, py = x - ax, y - ay
        t = min(max((px * dx + py * dy) / length2, 0.0), 1.0)
        return math.hypot(px - dx * t, py - dy * t) - r

    return Shape(distance, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def stroke(points, r):
    """A bold line through the points with round joints and ends."""
    return union(*[capsule(*a, *b, r) for a, b in zip(points, points[1:])])


def arc(cx, cy, radius, start, end, r):
    """A stroke of half width `r` along the circle from angle `start` to
    `end`, in degrees clockwise on the picture from the +x axis."""
    a0, sweep = math.radians(start), math.radians(end - start)
    ends = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (a0, a0 + sweep)]

    def distance(x, y):
        turn = (math.atan2(y - cy, x - cx) - a0) % (2 * math.pi)
        if turn <= sweep:
            return abs(math.hypot(x - cx, y - cy) - radius) - r
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - r

    grow = radius + r
    return Shape(distance, (cx - grow, cy - grow, cx + grow, cy + grow))


def polygon(points):
    """A closed polygon, the exact distance to its edges, signed by the
    even-odd rule."""
    n = len(points)
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]

    def distance(x, y):
        best = 1e18
        inside = False
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = min(max((wx * ex + wy * ey) / ((ex * ex + ey * ey) or 1e-12), 0.0), 1.0)
            qx, qy = wx - ex * t, wy - ey * t
            best = min(best, qx * qx + qy * qy)
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -math.sqrt(best) if inside else math.sqrt(best)

    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape(distance, (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, outer, inner, points=5, turn=-90):
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        corners.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return polygon(corners)


def half_plane_below(y_line):
    """Everything below the row y_line (rows run down the picture)."""
    return Shape(lambda x, y: y_line - y, (-1e9, y_line, 1e9, 1e9))


def half_plane_right(x_line):
    return Shape(lambda x, y: x_line - x, (x_line, -1e9, 1e9, 1e9))
