"""Pieces and the mesh files they are written into.

A mesh is a list of submeshes; submesh i is drawn with its renderer's
material slot i. A mesh is built from pieces. A piece is either a closed
solid or a flat decal lying on the ground and facing up. Every face of a
piece belongs to one submesh, so a solid can be two-coloured (a head with
its hair, a block with its stripes) and still be one closed surface.

Faces wind counter-clockwise seen from outside: the face normal
normalize(cross(p1 - p0, p2 - p0)) points out of the solid. Points are
rounded to 4 decimals before anything is wound, so the file's own numbers
give the normals the renderer computes."""

import math


def r4(v):
    v = round(v, 4)
    return 0.0 if v == 0 else v


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def mean(points):
    n = len(points)
    return tuple(sum(p[k] for p in points) / n for k in range(3))


def newell(points):
    """The (unnormalised) normal of a polygon, robust for any convex winding."""
    n = [0.0, 0.0, 0.0]
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        n[0] += (p[1] - q[1]) * (p[2] + q[2])
        n[1] += (p[2] - q[2]) * (p[0] + q[0])
        n[2] += (p[0] - q[0]) * (p[1] + q[1])
    return tuple(n)


class Piece:
    """Points and faces (convex polygons of point indices, each with its submesh)."""

    def __init__(self):
        self.points = []
        self.faces = []
        self._index = {}

    def point(self, p):
        key = (r4(p[0]), r4(p[1]), r4(p[2]))
        if key not in self._index:
            self._index[key] = len(self.points)
            self.points.append(key)
        return self._index[key]

    def face(self, points, submesh=0):
        indices = []
        for p in points:
            i = self.point(p)
            if i not in indices:
                indices.append(i)
        if len(indices) >= 3:
            self.faces.append((indices, submesh))
        return self

    def polygon(self, face):
        return [self.points[i] for i in face[0]]

    def mapped(self, fn):
        """The same piece with every point moved by fn (which must keep its handedness)."""
        out = Piece()
        for face, submesh in self.faces:
            out.face([fn(self.points[i]) for i in face], submesh)
        return out

    def painted(self, fn):
        """The submesh of every face chosen anew by fn(centroid, normal, old submesh)."""
        out = Piece()
        for face in self.faces:
            poly = self.polygon(face)
            out.face(poly, fn(mean(poly), newell(poly), face[1]))
        return out

    def all_in(self, submesh):
        """The same piece with every face in one submesh."""
        return self.painted(lambda c, n, s: submesh)

    def sliced(self, f, cuts):
        """Every face split where the linear function f crosses a cut, so bands
        of a pattern run around the whole solid without a crack between faces.
        The submesh of a band is left to painted()."""
        out = Piece()
        for face, submesh in self.faces:
            polys = [self.polygon((face, submesh))]
            for c in cuts:
                next_polys = []
                for poly in polys:
                    below, above = split(poly, f, c)
                    next_polys += [p for p in (below, above) if len(p) >= 3]
                polys = next_polys
            for poly in polys:
                out.face(poly, submesh)
        return out

    def translated(self, dx, dy, dz):
        return self.mapped(lambda p: (p[0] + dx, p[1] + dy, p[2] + dz))

    def scaled(self, sx, sy, sz):
        return self.mapped(lambda p: (p[0] * sx, p[1] * sy, p[2] * sz))

    def volume(self):
        v = 0.0
        for face in self.faces:
            poly = self.polygon(face)
            for k in range(1, len(poly) - 1):
                v += dot(poly[0], cross(poly[k], poly[k + 1])) / 6.0
        return v


def split(poly, f, c):
    """The parts of a convex polygon with f <= c and f >= c. A point on a cut
    edge is computed from the edge's ends in a fixed order, so the face on
    the other side of the edge gets the very same point."""
    below, above = [], []
    for i, p in enumerate(poly):
        q = poly[(i + 1) % len(poly)]
        fp, fq = f(p) - c, f(q) - c
        if fp <= 0:
            below.append(p)
        if fp >= 0:
            above.append(p)
        if (fp < 0 < fq) or (fq < 0 < fp):
            a, b = (p, q) if p < q else (q, p)
            fa = f(a) - c
            t = fa / (fa - (f(b) - c))
            x = tuple(a[k] + t * (b[k] - a[k]) for k in range(3))
            below.append(x)
            above.append(x)
    return below, above


def oriented_outward(piece):
    """Convex solid: every face turned to face away from the solid's centre."""
    centre = mean(piece.points)
    for k, (face, submesh) in enumerate(piece.faces):
        poly = piece.polygon((face, submesh))
        if dot(newell(poly), sub(mean(poly), centre)) < 0:
            piece.faces[k] = (list(reversed(face)), submesh)
    return piece


def oriented_by_volume(piece):
    """A solid wound consistently by construction (a lathe, a sweep): turned
    inside out as a whole if it encloses a negative volume."""
    if piece.volume() < 0:
        piece.faces = [(list(reversed(face)), submesh) for face, submesh in piece.faces]
    return piece


def oriented_up(piece):
    """A flat decal: every face turned to look up."""
    for k, (face, submesh) in enumerate(piece.faces):
        if newell(piece.polygon((face, submesh)))[1] < 0:
            piece.faces[k] = (list(reversed(face)), submesh)
    return piece


# Solids ---------------------------------------------------------------------------------------------------------


def box(centre=(0, 0, 0), size=(1, 1, 1), submesh=0):
    cx, cy, cz = centre
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    c = [(cx + sx * hx, cy + sy * hy, cz + sz * hz) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    piece = Piece()
    for quad in ([0, 1, 3, 2], [4, 6, 7, 5], [0, 4, 5, 1], [2, 3, 7, 6], [0, 2, 6, 4], [1, 5, 7, 3]):
        piece.face([c[i] for i in quad], submesh)
    return oriented_outward(piece)


def ring_points(sides, radius, y, phase=0.0, rz=None):
    rz = radius if rz is None else rz
    return [(radius * math.cos(phase + 2 * math.pi * k / sides), y, rz * math.sin(phase + 2 * math.pi * k / sides))
            for k in range(sides)]


def lathe(profile, sides, submesh=0, phase=None, closed=False):
    """A profile of (radius, height) turned about the y axis. Points with radius
    0 are poles; an open profile ending off the axis is capped flat; a closed
    profile (a ring's cross-section) turns into a ring."""
    phase = math.pi / sides if phase is None else phase
    rings = [[(0.0, y, 0.0)] if r == 0 else ring_points(sides, r, y, phase) for r, y in profile]
    piece = Piece()
    pairs = list(zip(rings, rings[1:])) + ([(rings[-1], rings[0])] if closed else [])
    for lower, upper in pairs:
        for k in range(sides):
            a, b = lower[k % len(lower)], lower[(k + 1) % len(lower)]
            c, d = upper[(k + 1) % len(upper)], upper[k % len(upper)]
            piece.face([a, d, c, b], submesh)
    if not closed:
        for ring, reverse in ((rings[0], False), (rings[-1], True)):
            if len(ring) > 1:
                piece.face(list(reversed(ring)) if reverse else ring, submesh)
    return oriented_by_volume(piece)


def cylinder(radius=0.5, y0=-0.5, y1=0.5, sides=16, submesh=0):
    return lathe([(radius, y0), (radius, y1)], sides, submesh)


def cone(radius=0.5, y0=-0.5, y1=0.5, sides=12, submesh=0):
    return lathe([(radius, y0), (0, y1)], sides, submesh)


def sphere(radius=0.5, sides=12, stacks=7, submesh=0):
    profile = [(r4(radius * math.sin(math.pi * k / stacks)), -radius * math.cos(math.pi * k / stacks))
               for k in range(stacks + 1)]
    return lathe(profile, sides, submesh)


def washer(outer, inner, height, sides=16, submesh=0):
    """A flat ring about the y axis, closed all round."""
    h = height / 2
    return lathe([(inner, -h), (outer, -h), (outer, h), (inner, h)], sides, submesh, closed=True)


# How far a rounded point may stray from its face's plane and still be on it.
FLAT = 2e-4


def hull(points, submesh=0, flat_within=FLAT):
    """The convex hull of a few points (a rock, an ingot, a leaf), by brute force.
    Points within `flat_within` of one plane make one face: the rounding's
    width for shapes with flat faces by design (an ingot, a football), next to
    nothing for jittered ones (a rock), whose faces are all triangles."""
    pts = sorted({(r4(p[0]), r4(p[1]), r4(p[2])) for p in points})
    centre = mean(pts)
    faces = {}
    for i in range(len(pts)):
        for j in range(i + 1, len(pts)):
            for k in range(j + 1, len(pts)):
                n = cross(sub(pts[j], pts[i]), sub(pts[k], pts[i]))
                length = math.sqrt(dot(n, n))
                if length < 1e-9:
                    continue
                n = (n[0] / length, n[1] / length, n[2] / length)
                d = dot(n, pts[i])
                if dot(n, centre) > d:
                    n, d = (-n[0], -n[1], -n[2]), -d
                if all(dot(n, p) <= d + flat_within for p in pts):
                    on = frozenset(p for p in pts if abs(dot(n, p) - d) < flat_within)
                    if on not in faces:
                        faces[on] = n
    piece = Piece()
    for on, n in faces.items():
        if not any(on < other for other in faces):
            piece.face(around(list(on), n), submesh)
    return oriented_outward(piece)


def around(points, normal):
    """The corners of a convex face in order around it: points of the face's
    plane that lie inside it (not corners) are left out."""
    c = mean(points)
    u = sub(points[0], c) if dot(sub(points[0], c), sub(points[0], c)) > 0 else sub(points[1], c)
    v = cross(normal, u)
    flat2 = sorted({(dot(sub(p, c), u), dot(sub(p, c), v)): p for p in points}.items())

    def turn(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    def chain(items):
        out = []
        for item in items:
            while len(out) >= 2 and turn(out[-2][0], out[-1][0], item[0]) <= 1e-12:
                out.pop()
            out.append(item)
        return out

    lower, upper = chain(flat2), chain(reversed(flat2))
    return [p for _, p in lower[:-1] + upper[:-1]]


def flat(polygons, y=0.0):
    """A decal of convex (x, z, submesh) polygons lying at height y and facing up."""
    piece = Piece()
    for corners, submesh in polygons:
        piece.face([(x, y, z) for x, z in corners], submesh)
    return oriented_up(piece)


def rect(x0, z0, x1, z1):
    return [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]


# Moves ----------------------------------------------------------------------------------------------------------


def rotate_x(angle):
    c, s = math.cos(angle), math.sin(angle)
    return lambda p: (p[0], c * p[1] - s * p[2], s * p[1] + c * p[2])


def rotate_y(angle):
    c, s = math.cos(angle), math.sin(angle)
    return lambda p: (c * p[0] + s * p[2], p[1], -s * p[0] + c * p[2])


def rotate_z(angle):
    c, s = math.cos(angle), math.sin(angle)
    return lambda p: (c * p[0] - s * p[1], s * p[0] + c * p[1], p[2])


def between(piece, a, b):
    """A piece built standing on the y axis from 0 to 1, stretched and turned so
    that it runs from point a to point b."""
    d = sub(b, a)
    length = math.sqrt(dot(d, d))
    tilt = math.acos(max(-1.0, min(1.0, d[1] / length)))
    heading = math.atan2(d[0], d[2])
    return (piece.scaled(1, length, 1).mapped(rotate_x(tilt)).mapped(rotate_y(heading))
            .translated(a[0], a[1], a[2]))


def in_units_of(piece, scale, origin=(0, 0, 0)):
    """A piece designed in its parent's units, expressed in the units of an
    object at `origin` scaled by `scale` (so it looks as designed once scaled)."""
    ox, oy, oz = origin
    return piece.mapped(lambda p: ((p[0] - ox) / scale[0], (p[1] - oy) / scale[1], (p[2] - oz) / scale[2]))
