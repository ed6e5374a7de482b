"""The game's logo and the light that turns behind it on the splash and the
start menu. The logo: the name in bold white capitals on a green banner with
a dark edge, a football bursting out of its left end; the letters are
stroked figures, as the numbers of the prize pictures are, so the picture
needs no font. Drawn at 2 : 1, 512 x 256 design units."""

import math

from pictures.figures import ball
from pictures.palette import GREEN, INK, SHADOW, WHITE, shade, top_light, with_alpha
from pictures.shapes import arc, capsule, circle, polygon, rounded_rect, stroke, union

HEIGHT = 100
STROKE = 12  # half the width of a letter's stroke


def _b():
    return (capsule(12, 0, 12, 100, STROKE) | stroke([(12, 0), (40, 0)], STROKE) | arc(40, 23, 23, 270, 450, STROKE)
            | stroke([(12, 46), (44, 46)], STROKE) | arc(44, 73, 27, 270, 450, STROKE)
            | stroke([(12, 100), (44, 100)], STROKE))


def _r():
    return (capsule(12, 0, 12, 100, STROKE) | stroke([(12, 0), (40, 0)], STROKE) | arc(40, 25, 25, 270, 450, STROKE)
            | stroke([(12, 50), (40, 50)], STROKE) | capsule(34, 52, 62, 100, STROKE))


def _i():
    return capsule(12, 0, 12, 100, STROKE)


def _n():
    return stroke([(12, 100), (12, 0), (62, 100), (62, 0)], STROKE)


def _d():
    return (capsule(12, 0, 12, 100, STROKE) | stroke([(12, 0), (24, 0)], STROKE) | arc(24, 50, 50, 270, 450, STROKE)
            | stroke([(12, 100), (24, 100)], STROKE))


def _l():
    return stroke([(12, 0), (12, 100), (58, 100)], STROKE)


def _e():
    return (stroke([(58, 0), (12, 0), (12, 100), (58, 100)], STROKE) | capsule(12, 50, 48, 50, STROKE))


LETTERS = {"B": (_b, 76), "R": (_r, 74), "I": (_i, 24), "N": (_n, 74), "D": (_d, 86), "L": (_l, 64), "E": (_e, 64)}
GAP = 20
NAME = "BRINDLE"


def _word(text, left, top, height):
    scale = height / HEIGHT
    x, parts = left, []
    for ch in text:
        figure, advance = LETTERS[ch]
        parts.append(figure().scaled(scale).moved(x, top))
        x += (advance + GAP) * scale
    return union(*parts)


def _word_width(text, height):
    return (sum(LETTERS[ch][1] for ch in text) + GAP * (len(text) - 1)) * height / HEIGHT


def logo(c):
    banner = rounded_rect(58, 96, 504, 212, 40)
    c.fill(banner.moved(0, 10), SHADOW, soft=8)
    c.fill(banner.grown(7), INK)
    c.fill(banner, top_light(GREEN, 96, 212, 1.3))
    c.fill(rounded_rect(74, 108, 488, 132, 12), with_alpha(WHITE, 0.25))
    height = 60
    word = _word(NAME, 310 - _word_width(NAME, height) / 2, 124, height)
    c.fill(word.moved(0, 6), with_alpha(shade(GREEN, 0.5), 0.9))
    c.fill(word.grown(6), INK)
    c.fill(word, WHITE)
    # The ball bursts out of the banner's left end.
    ball(c, 84, 100, 58)


def light_rays(c):
    """Twelve soft rays from the centre, white fading out towards their ends;
    the scene shows them see-through by their image's colour."""
    cx = cy = 128
    reach = 128
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        half = math.radians(7)
        rays.append(polygon([(cx, cy), (cx + reach * math.cos(a - half), cy + reach * math.sin(a - half)),
                             (cx + reach * math.cos(a + half), cy + reach * math.sin(a + half))]))

    def fading(x, y):
        t = min(math.hypot(x - cx, y - cy) / reach, 1.0)
        return (1.0, 1.0, 1.0, (1.0 - t) ** 1.5)

    c.fill(union(*rays), fading)
    # Where they meet, a small bright core.
    c.fill(circle(cx, cy, 6), WHITE)
