"""A picture being painted: premultiplied colour per pixel, filled shape by
shape, painter's order.

Edges are antialiased by supersampling: a pixel whose centre lies further
from the shape's edge than its half diagonal is wholly in or out; any other
is sampled on a 4 x 4 grid. Soft shapes (shadows, glows) fade over a given
width instead. Drawing happens in design units: the shorter side of the
picture is 256 of them, whatever its size in pixels, so a painter draws the
same picture at any declared size."""

import math

DESIGN_SIDE = 256.0
SUBSAMPLES = 4
_EDGE = math.sqrt(0.5)
_OFFSETS = [(i + 0.5) / SUBSAMPLES - 0.5 for i in range(SUBSAMPLES)]
# Rows of transparent pixels around a picture take the colour of the picture
# next to them, so that filtering at its edges blends in no black.
_PADDING_PASSES = 4


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.unit = min(width, height) / DESIGN_SIDE
        # The design size of the whole picture; the shorter side is 256.
        self.design_width, self.design_height = width / self.unit, height / self.unit
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, shape, paint, soft=0.0):
        """Covers the shape with `paint`: an (r, g, b, a) colour or a
        function of the design point giving one. With `soft` the edge fades
        out over that many design units on each side."""
        colour_at = paint if callable(paint) else (lambda x, y: paint)
        reach = soft + 1.0 / self.unit
        for index, x, y, d in self._pixels_near(shape, reach):
            cover = _soft_cover(d, soft) if soft else self._cover(shape.distance, x, y, d)
            if cover > 0.0:
                self._blend(index, colour_at(x, y), cover)

    def erase(self, shape):
        """Cuts the shape out of what is painted already."""
        for index, x, y, d in self._pixels_near(shape, 1.0 / self.unit):
            keep = 1.0 - self._cover(shape.distance, x, y, d)
            self.pixels[index] = [v * keep for v in self.pixels[index]]

    def rgba_rows(self):
        """8-bit straight-alpha rows, top first, transparent pixels padded."""
        out = [_straight(p) for p in self.pixels]
        self._pad(out)
        return [b"".join(bytes(p) for p in out[row * self.width:(row + 1) * self.width]) for row in range(self.height)]

    # ------------------------------------------------------------ internals

    def _pixels_near(self, shape, reach):
        x0, y0, x1, y1 = shape.box
        u = self.unit
        left, right = max(0, int((x0 - reach) * u)), min(self.width, int(math.ceil((x1 + reach) * u)))
        top, bottom = max(0, int((y0 - reach) * u)), min(self.height, int(math.ceil((y1 + reach) * u)))
        distance = shape.distance
        for row in range(top, bottom):
            y = (row + 0.5) / u
            base = row * self.width
            for column in range(left, right):
                x = (column + 0.5) / u
                yield base + column, x, y, distance(x, y)

    def _cover(self, distance, x, y, d):
        edge = d * self.unit
        if edge >= _EDGE:
            return 0.0
        if edge <= -_EDGE:
            return 1.0
        step = 1.0 / self.unit
        scale = self.unit * SUBSAMPLES
        total = 0.0
        for oy in _OFFSETS:
            for ox in _OFFSETS:
                total += min(max(0.5 - distance(x + ox * step, y + oy * step) * scale, 0.0), 1.0)
        return total / (SUBSAMPLES * SUBSAMPLES)

    def _blend(self, index, colour, cover):
        r, g, b, a = colour
        alpha = a * cover
        keep = 1.0 - alpha
        p = self.pixels[index]
        p[0] = r * alpha + p[0] * keep
        p[1] = g * alpha + p[1] * keep
        p[2] = b * alpha + p[2] * keep
        p[3] = alpha + p[3] * keep

    def _pad(self, out):
        w, h = self.width, self.height
        known = [p[3] > 0 for p in out]
        for _ in range(_PADDING_PASSES):
            filled = []
            for index, is_known in enumerate(known):
                if is_known:
                    continue
                row, column = divmod(index, w)
                near = [out[n] for n in _neighbours(row, column, w, h) if known[n]]
                if near:
                    filled.append((index, [sum(c[k] for c in near) // len(near) for k in range(3)] + [0]))
            for index, p in filled:
                out[index] = p
                known[index] = True


def _neighbours(row, column, w, h):
    if column > 0:
        yield row * w + column - 1
    if column < w - 1:
        yield row * w + column + 1
    if row > 0:
        yield (row - 1) * w + column
    if row < h - 1:
        yield (row + 1) * w + column


def _soft_cover(d, soft):
    t = min(max((soft - d) / (2 * soft), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def _straight(p):
    a = p[3]
    if _byte(a) == 0:
        return [0, 0, 0, 0]
    return [_byte(p[0] / a), _byte(p[1] / a), _byte(p[2] / a), _byte(a)]


def _byte(v):
    return min(max(int(v * 255 + 0.5), 0), 255)
