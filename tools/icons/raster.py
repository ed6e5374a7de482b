"""A z-buffered, flat-shaded triangle rasteriser onto a transparent square
drawn at several samples a pixel, then boxed down to RGBA rows."""

import math
from array import array


class Raster:
    def __init__(self, side, samples):
        self.side, self.samples = side, samples
        self.size = side * samples
        self.depth = array("d", [math.inf]) * (self.size * self.size)
        self.colour = bytearray(3 * self.size * self.size)
        self.covered = bytearray(self.size * self.size)

    def fill(self, a, b, c, rgb):
        """One triangle in sample units: (x, y down, depth nearer smaller) corners."""
        area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        if abs(area) < 1e-12:
            return
        if area < 0:
            b, c, area = c, b, -area
        edges = [_edge(a, b), _edge(b, c), _edge(c, a)]
        dzdx, dzdy, z0 = _plane(a, b, c, area)
        top = max(0, math.ceil(min(a[1], b[1], c[1]) - 0.5))
        bottom = min(self.size - 1, math.floor(max(a[1], b[1], c[1]) - 0.5))
        shade = bytes(rgb)
        for y in range(top, bottom + 1):
            span = _span(edges, y + 0.5, self.size)
            if span:
                self._row(y, span, z0 + dzdy * (y + 0.5), dzdx, shade)

    def _row(self, y, span, z_row, dzdx, shade):
        depth, colour, covered = self.depth, self.colour, self.covered
        base = y * self.size
        for x in range(span[0], span[1] + 1):
            z = z_row + dzdx * (x + 0.5)
            i = base + x
            if z < depth[i]:
                depth[i] = z
                colour[3 * i:3 * i + 3] = shade
                covered[i] = 1

    def rows(self):
        """RGBA rows of the picture: alpha the share of samples covered,
        colour the mean of the covered ones."""
        n, size, colour, covered = self.samples, self.size, self.colour, self.covered
        rows = []
        for oy in range(self.side):
            row = bytearray(4 * self.side)
            for ox in range(self.side):
                count = r = g = b = 0
                for sy in range(oy * n, oy * n + n):
                    for i in range(sy * size + ox * n, sy * size + ox * n + n):
                        if covered[i]:
                            count += 1
                            r += colour[3 * i]
                            g += colour[3 * i + 1]
                            b += colour[3 * i + 2]
                if count:
                    row[4 * ox:4 * ox + 4] = bytes((_mean(r, count), _mean(g, count), _mean(b, count),
                                                    _mean(255 * count, n * n)))
            rows.append(bytes(row))
        return rows


def _mean(total, count):
    return (2 * total + count) // (2 * count)


def _edge(p, q):
    """A x + B y + C, at least 0 inside a triangle wound the positive way."""
    a, b = -(q[1] - p[1]), q[0] - p[0]
    return a, b, -(a * p[0] + b * p[1])


def _plane(a, b, c, area):
    """Depth as z0 + dzdx x + dzdy y across the triangle."""
    e1x, e1y, e1z = b[0] - a[0], b[1] - a[1], b[2] - a[2]
    e2x, e2y, e2z = c[0] - a[0], c[1] - a[1], c[2] - a[2]
    dzdx = (e1z * e2y - e2z * e1y) / area
    dzdy = (e1x * e2z - e2x * e1z) / area
    return dzdx, dzdy, a[2] - dzdx * a[0] - dzdy * a[1]


def _span(edges, y, size):
    """The first and last sample column whose centre lies inside every edge on row y."""
    lo, hi = 0.0, size - 1.0
    for a, b, c in edges:
        rest = b * y + c
        if a > 0:
            lo = max(lo, math.ceil(-rest / a - 0.5))
        elif a < 0:
            hi = min(hi, math.floor(-rest / a - 0.5))
        elif rest < 0:
            return None
    return (int(lo), int(hi)) if lo <= hi else None
