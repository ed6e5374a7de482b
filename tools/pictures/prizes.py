"""What the screens hand out: the cups, the closed reward box and the gift,
the four bonus powers of the pre-level offer, and the coins found in a
reward box, with their amount in English or Persian figures."""

from pictures import glyphs
from pictures.palette import (BLUE, BRONZE, BRONZE_DARK, GOLD, GOLD_DARK, INK, PURPLE, PURPLE_DARK, RED, SILVER,
                              SILVER_DARK, WHITE, shade, top_light, with_alpha)
from pictures.pickups import draw_coin, draw_coin_stack, draw_gold_bar
from pictures.shapes import (arc, capsule, circle, ellipse, half_plane_below, half_plane_right, polygon,
                             rounded_rect, star, stroke)


def _ground_shadow(c, cx, cy, rx):
    c.fill(ellipse(cx, cy, rx, rx * 0.16), (0.0, 0.0, 0.0, 0.3), soft=6)


# ------------------------------------------------------------------ cups

def _cup(c, colour, dark):
    bowl = ellipse(128, 34, 66, 116) & half_plane_below(34)
    handles = arc(64, 84, 30, 95, 265, 10) | arc(192, 84, 30, -85, 85, 10)
    stem = rounded_rect(116, 140, 140, 186, 6) | ellipse(128, 150, 24, 10)
    base = rounded_rect(84, 182, 172, 204, 8) | rounded_rect(64, 200, 192, 232, 10)
    _ground_shadow(c, 128, 236, 84)
    c.fill((bowl | handles | stem | base).grown(6), dark)
    c.fill(handles | stem, colour)
    c.fill(bowl, top_light(colour, 34, 150, 1.2))
    c.fill(rounded_rect(84, 182, 172, 204, 8), colour)
    c.fill(rounded_rect(64, 200, 192, 232, 10), shade(colour, 0.8))
    c.fill(star(128, 84, 30, 13).grown(2), with_alpha(dark, 0.45))
    c.fill(capsule(90, 50, 96, 112, 7), with_alpha(WHITE, 0.55))


def cup_bronze(c):
    _cup(c, BRONZE, BRONZE_DARK)


def cup_silver(c):
    _cup(c, SILVER, SILVER_DARK)


def cup_gold(c):
    _cup(c, GOLD, GOLD_DARK)


# ----------------------------------------------------------- boxes, gift

def _question_mark(cx, cy, height):
    k = height / 100
    hook = arc(cx, cy - 24 * k, 24 * k, 180, 405, 10 * k)
    tail = stroke([(cx + 17 * k, cy - 7 * k), (cx, cy + 10 * k), (cx, cy + 20 * k)], 10 * k)
    return hook | tail | circle(cx, cy + 42 * k, 10 * k)


def box_closed(c):
    """A closed mystery box: purple with gold trim and a question mark."""
    body, lid = rounded_rect(40, 106, 216, 226, 16), rounded_rect(28, 70, 228, 116, 14)
    _ground_shadow(c, 128, 228, 104)
    c.fill((body | lid).grown(6), PURPLE_DARK)
    c.fill(body, top_light(PURPLE, 106, 226, 1.15))
    c.fill(lid, top_light(shade(PURPLE, 1.2), 70, 116, 1.15))
    c.fill(lid.outline(8) & lid, GOLD)
    for x in (58, 198):
        c.fill(circle(x, 208, 8), GOLD)
    mark = _question_mark(128, 156, 84)
    c.fill(mark.moved(0, 4), with_alpha(INK, 0.35), soft=3)
    c.fill(mark, WHITE)


def gift(c):
    """A wrapped present: red with a gold ribbon and bow."""
    body, lid = rounded_rect(46, 124, 210, 230, 12), rounded_rect(32, 94, 224, 134, 12)
    loop = ellipse(90, 70, 40, 22).rotated(-22, 90, 70) - ellipse(94, 72, 20, 8).rotated(-22, 94, 72)
    bow = loop | loop.mirrored(128) | circle(128, 88, 16)
    ribbon = rounded_rect(112, 94, 144, 230, 0)
    _ground_shadow(c, 128, 232, 100)
    c.fill((body | lid | bow).grown(6), shade(RED, 0.55))
    c.fill(body, top_light(RED, 124, 230, 1.15))
    c.fill(lid, top_light(shade(RED, 1.15), 94, 134, 1.15))
    c.fill(ribbon, GOLD)
    c.fill(rounded_rect(112, 126, 144, 134, 0), GOLD_DARK)
    c.fill(bow, top_light(GOLD, 46, 104, 1.3))
    c.fill(circle(128, 88, 16), GOLD_DARK)
    c.fill(capsule(60, 140, 60, 210, 6), with_alpha(WHITE, 0.35))


# ---------------------------------------------------------------- powers

def power_invincible(c):
    """A shield with a star: nothing can hurt the runner."""
    shield = polygon([(128, 40), (198, 64), (194, 138), (128, 214), (62, 138), (58, 64)]).grown(12)
    c.fill(shield.grown(10).moved(0, 6), (0.0, 0.0, 0.0, 0.3), soft=5)
    c.fill(shield.grown(10), WHITE)
    c.fill(shield, shade(BLUE, 0.85))
    c.fill(shield - half_plane_right(128), BLUE)
    c.fill(star(128, 124, 50, 22).grown(3), GOLD)


def power_double_coin(c):
    """A coin marked x2."""
    draw_coin(c, 112, 112, 96)
    badge = circle(184, 186, 52)
    c.fill(badge.grown(8), WHITE)
    c.fill(badge, RED)
    figures = glyphs.number("x2", 184, 188, 52)
    c.fill(figures, WHITE)


def power_coins(c):
    """A heap of a hundred coins."""
    _ground_shadow(c, 128, 226, 110)
    draw_coin_stack(c, 86, 228, 56, 6)
    draw_coin_stack(c, 172, 232, 52, 4)
    draw_coin(c, 146, 168, 44)


def power_gold_bar(c):
    """Gold bars piled up: one more for the reward boxes."""
    _ground_shadow(c, 128, 222, 112)
    draw_gold_bar(c, 80, 180, 0.62)
    draw_gold_bar(c, 176, 180, 0.62)
    draw_gold_bar(c, 128, 128, 0.62)


# ------------------------------------------------------------ box coins

PERSIAN_FIGURES = "\u06f0\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9"


def reward_coins(amount, language):
    """The painter of the coins a reward box holds: a heap that grows with
    the amount, over the amount in the language's figures."""
    figures = str(amount) if language == "en" else "".join(PERSIAN_FIGURES[int(d)] for d in str(amount))
    stacks = {10: [(128, 4)], 20: [(90, 5), (168, 4)], 30: [(66, 5), (190, 5), (128, 7)]}[amount]

    def paint(c):
        _ground_shadow(c, 128, 170, 112)
        for cx, count in stacks:
            draw_coin_stack(c, cx, 174, 54, count)
        label = glyphs.number(figures, 128, 208, 62)
        c.fill(label.grown(10).moved(0, 3), with_alpha(INK, 0.5), soft=2)
        c.fill(label.grown(9), INK)
        c.fill(label, WHITE)

    return paint

