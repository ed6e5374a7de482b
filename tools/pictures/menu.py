"""The menu scene's pictures: the Persian logo (the wordmark beside a
football; the English logo and the light behind it are the splash's), the two
flags of the language button, the store and play signs, and the three backgrounds of a
level button (an unlocked green square, a locked grey one, and the next level's green
square in a coin-gold edge)."""

import math

from pictures.icons import icon_button, raised_sign
from pictures.palette import BLUE, GOLD, GREEN, INK, RED, SHADOW, WHITE, grey, hex_colour, shade, top_light
from pictures.shapes import arc, capsule, circle, polygon, rounded_rect, stroke, union

LOGO_INK = hex_colour("#0D47A1")


class _Logo:
    """The logo is laid out on a 1024 x 512 grid, twice the design units of its picture."""

    def __init__(self, canvas):
        self.canvas, self.k = canvas, canvas.design_height / 512.0

    def fill(self, shape, paint, soft=0.0):
        self.canvas.fill(shape.scaled(self.k), paint, soft * self.k)


def _wordmark(c, shape):
    c.fill(shape.grown(16).moved(0, 10), SHADOW, soft=6)
    c.fill(shape.grown(16), LOGO_INK)
    c.fill(shape, WHITE)


def _ball(c, cx, cy, r):
    """A football: a white ball with a dark pentagon and seams."""
    c.fill(circle(cx, cy + 10, r), SHADOW, soft=8)
    c.fill(circle(cx, cy, r + 10), INK)
    c.fill(circle(cx, cy, r), WHITE)
    corners = [(cx + r * 0.36 * math.cos(math.radians(-90 + 72 * i)), cy + r * 0.36 * math.sin(math.radians(-90 + 72 * i)))
               for i in range(5)]
    c.fill(polygon(corners), INK)
    for x, y in corners:
        c.fill(capsule(x, y, cx + (x - cx) * 2.4, cy + (y - cy) * 2.4, 6) & circle(cx, cy, r), INK)


def logo_fa(c):
    """The name in Persian letters, read from the right: be and re joined,
    ye, nun and dal joined, and a lone lam; the ball on the right."""
    c = _Logo(c)
    _ball(c, 854, 256, 130)
    w = 20
    base = 300
    be_re = stroke([(690, base - 40), (690, base), (610, base), (600, base + 45), (555, base + 80)], w)
    ye_nun_dal = stroke([(480, base - 40), (480, base), (420, base), (420, base - 40), (420, base), (330, base),
                         (360, base - 60)], w)
    lam = stroke([(250, base - 150), (250, base), (180, base + 50), (140, base)], w)
    dots = union(circle(650, base + 65, 15), circle(462, base + 65, 15), circle(500, base + 65, 15),
                 circle(420, base - 95, 15))
    _wordmark(c, be_re | ye_nun_dal | lam | dots)


def _round_flag(c, paint):
    cx, cy, r = 128, 120, 104
    c.fill(circle(cx, cy + 8, r + 8), SHADOW, soft=7)
    c.fill(circle(cx, cy, r + 8), WHITE)
    paint(circle(cx, cy, r), cx, cy, r)


def flag_en(c):
    """A white field with a red cross."""
    def paint(disc, cx, cy, r):
        c.fill(disc, WHITE)
        c.fill((capsule(cx, cy - r, cx, cy + r, 22) | capsule(cx - r, cy, cx + r, cy, 22)) & disc, RED)
        c.fill(disc.outline(4), grey(0.7))
    _round_flag(c, paint)


def flag_fa(c):
    """Green, white and red bands."""
    def paint(disc, cx, cy, r):
        c.fill(disc, WHITE)
        c.fill(rounded_rect(cx - r, cy - r, cx + r, cy - r / 3, 0) & disc, hex_colour("#239F40"))
        c.fill(rounded_rect(cx - r, cy + r / 3, cx + r, cy + r, 0) & disc, hex_colour("#DA0000"))
    _round_flag(c, paint)


def store(c):
    """A shopping bag on a blue face."""
    bag = rounded_rect(74, 96, 182, 176, 12) | arc(128, 96, 30, 180, 360, 10)
    icon_button(c, BLUE, bag)


def play(c):
    """The white triangle of play, standing off the button's face."""
    raised_sign(c, polygon([(78, 50), (78, 206), (206, 128)]).grown(10))


SQUARE = (10, 8, 246, 230)


def _square(c, colour):
    left, top, right, bottom = SQUARE
    c.fill(rounded_rect(left, top + 10, right, bottom + 16, 40), SHADOW, soft=7)
    c.fill(rounded_rect(left, top, right, bottom + 10, 40), shade(colour, 0.72))
    c.fill(rounded_rect(left, top, right, bottom, 40), top_light(colour, top, bottom))


def level_unlocked(c):
    _square(c, GREEN)


def level_locked(c):
    _square(c, grey(0.62))


def level_next(c):
    """The level the game plays next: the unlocked square set in a thick coin-gold edge."""
    left, top, right, bottom = SQUARE
    edge = 24
    _square(c, GOLD)
    c.fill(rounded_rect(left + edge, top + edge, right - edge, bottom - edge, 40 - edge / 2),
           top_light(GREEN, top + edge, bottom - edge))
