"""The runner as the lose screen shows him: knocked flat on his back,
seeing stars, his ball rolling away. Drawn in the first outfit's colours."""

from pictures.palette import BOOT, GOLD, HAIR, INK, SHIRT, SHORTS, SKIN, WHITE, with_alpha
from pictures.shapes import capsule, circle, ellipse, polygon, star


def ball(c, cx, cy, r):
    """A football with a dark edge and its five patches."""
    c.fill(circle(cx, cy, r).grown(5), INK)
    c.fill(circle(cx, cy, r), WHITE)
    patch = polygon([(cx + r * 0.34 * dx, cy + r * 0.34 * dy)
                     for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))])
    c.fill(patch, INK)
    for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)):
        c.fill(circle(cx + r * 1.02 * dx, cy + r * 1.02 * dy, r * 0.3) & circle(cx, cy, r), INK)


def _dizzy_stars(c, cx, cy):
    for x, y, size in ((cx - 40, cy + 6, 15), (cx, cy - 10, 18), (cx + 40, cy + 6, 15)):
        shape = star(x, y, size, size * 0.45).grown(2)
        c.fill(shape.grown(4), INK)
        c.fill(shape, GOLD)


def _cross_eye(cx, cy, size=8):
    return capsule(cx - size, cy - size, cx + size, cy + size, 3.5) | capsule(cx + size, cy - size, cx - size, cy + size, 3.5)


def runner_down(c):
    c.fill(ellipse(136, 214, 112, 16), (0.0, 0.0, 0.0, 0.3), soft=6)
    ball(c, 212, 92, 28)
    legs = capsule(172, 192, 200, 160, 11) | capsule(200, 160, 222, 184, 11) | capsule(176, 204, 220, 210, 11)
    boots = ellipse(232, 186, 17, 12) | ellipse(230, 212, 17, 12)
    arms = capsule(104, 178, 92, 134, 10) | capsule(130, 200, 150, 222, 10)
    body = capsule(100, 192, 158, 192, 30)
    shorts = capsule(158, 196, 178, 196, 24)
    head = circle(64, 176, 46)
    figure = legs | boots | arms | body | shorts | head
    c.fill(figure.grown(6), INK)
    c.fill(legs | arms, SKIN)
    c.fill(boots, BOOT)
    c.fill(body, SHIRT)
    c.fill(shorts, SHORTS)
    c.fill(circle(92, 132, 11) | circle(150, 224, 11), SKIN)
    c.fill(head, SKIN)
    c.fill(head - circle(76, 164, 44), HAIR)
    c.fill(_cross_eye(52, 156) | _cross_eye(80, 156), INK)
    c.fill(ellipse(68, 186, 8, 6), with_alpha(INK, 0.9))
    _dizzy_stars(c, 64, 106)
