"""Bold stroked figures for the numbers drawn into pictures (the coins of a
reward box, the x2 of double coins): the Latin and Persian digits 0 to 3 and
the x, as many as the pictures use. Each figure is drawn in a box 100 tall,
top left at the origin; a number sets its figures left to right, as both
scripts write numbers."""

from pictures.shapes import arc, capsule, polygon, rounded_rect, stroke, union

HEIGHT = 100
STROKE = 11  # half the width of a stroke


def _zero():
    return rounded_rect(0, 0, 60, 100, 30).outline(2 * STROKE)


def _one():
    return capsule(36, 0, 36, 100, STROKE) | capsule(36, 0, 14, 20, STROKE)


def _two():
    return arc(30, 30, 28, 180, 380, STROKE) | stroke([(55, 42), (4, 100), (60, 100)], STROKE)


def _three():
    return arc(30, 25, 24, 200, 450, STROKE) | arc(30, 72, 28, 270, 520, STROKE)


def _cross():
    return capsule(6, 40, 54, 100, STROKE) | capsule(54, 40, 6, 100, STROKE)


def _persian_zero():
    return polygon([(30, 40), (46, 56), (30, 72), (14, 56)]).grown(8)


def _persian_one():
    return stroke([(14, 4), (24, 24), (34, 100)], STROKE)


def _persian_two():
    return capsule(34, 100, 12, 6, STROKE) | stroke([(16, 26), (32, 36), (56, 4)], STROKE)


def _persian_three():
    return capsule(32, 100, 12, 6, STROKE) | stroke([(16, 26), (28, 36), (38, 10), (48, 34), (64, 4)], STROKE)


FIGURES = {
    "0": (_zero, 60), "1": (_one, 50), "2": (_two, 60), "3": (_three, 60), "x": (_cross, 60),
    "\u06f0": (_persian_zero, 60), "\u06f1": (_persian_one, 46), "\u06f2": (_persian_two, 64),
    "\u06f3": (_persian_three, 72),
}
GAP = 20


def width_of(text):
    return sum(FIGURES[ch][1] for ch in text) + GAP * (len(text) - 1)


def number(text, cx, cy, height):
    """The figures of `text` set in a line centred on (cx, cy), `height` tall."""
    scale = height / HEIGHT
    x = cx - width_of(text) * scale / 2
    parts = []
    for ch in text:
        figure, advance = FIGURES[ch]
        parts.append(figure().scaled(scale).moved(x, cy - height / 2))
        x += (advance + GAP) * scale
    return union(*parts)

