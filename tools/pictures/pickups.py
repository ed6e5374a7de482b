"""What the runner picks up, as the screens show it: the coin, the heart of
a life, the gold bar and the key, and the lock that a key or coins open. Each is drawn in its own colours, with a darker
edge that keeps its outline readable where the screens dim it to a
silhouette (an empty heart or gold-bar slot); the coin and the bar are
also painters of parts for the prizes."""

from pictures.palette import (COIN, COIN_RIM, GOLD, GOLD_DARK, GOLD_LIGHT, HEART, HEART_DARK, INK, KEY, WHITE, grey,
                              shade, top_light, with_alpha)
from pictures.shapes import arc, capsule, circle, ellipse, half_plane_below, polygon, rounded_rect, star


def draw_coin(c, cx, cy, r):
    """A coin facing the viewer: a thick rim, a raised face with a star."""
    c.fill(circle(cx, cy + r * 0.08, r), shade(COIN_RIM, 0.8))
    c.fill(circle(cx, cy, r), COIN_RIM)
    c.fill(circle(cx, cy, r * 0.8), top_light(COIN, cy - r, cy + r))
    c.fill(circle(cx, cy, r * 0.64).outline(r * 0.07), with_alpha(COIN_RIM, 0.7))
    c.fill(star(cx, cy, r * 0.42, r * 0.19).grown(r * 0.03), COIN_RIM)
    c.fill(ellipse(cx - r * 0.42, cy - r * 0.46, r * 0.2, r * 0.11).rotated(-35, cx - r * 0.42, cy - r * 0.46),
           with_alpha(WHITE, 0.7))


def draw_coin_stack(c, cx, base, rx, count):
    """Coins lying one on another, seen from a little above; `base` is the
    row of the lowest coin's underside."""
    ry, thick = rx * 0.42, rx * 0.26
    for i in range(count):
        bottom = base - i * thick
        top = bottom - thick
        side = ellipse(cx, bottom - ry, rx, ry) | rounded_rect(cx - rx, top - ry, cx + rx, bottom - ry, 0)
        c.fill(side, shade(COIN_RIM, 0.85))
        c.fill(ellipse(cx, bottom - ry, rx, ry).outline(rx * 0.05) & half_plane_below(bottom - ry), shade(COIN_RIM, 0.6))
        c.fill(ellipse(cx, top - ry, rx, ry), COIN_RIM)
        c.fill(ellipse(cx, top - ry, rx * 0.78, ry * 0.72), COIN)
    c.fill(ellipse(cx - rx * 0.3, base - count * thick - ry * 1.3, rx * 0.22, ry * 0.2), with_alpha(WHITE, 0.6))


def draw_gold_bar(c, cx, cy, k):
    """An ingot seen from the front and a little above, `k` times the size
    of the one that fills a picture (176 design units wide)."""
    def at(points):
        return [(cx + x * k, cy + y * k) for x, y in points]

    top = polygon(at([(-48, -50), (48, -50), (64, -20), (-64, -20)])).grown(4 * k)
    front = polygon(at([(-64, -20), (64, -20), (84, 40), (-84, 40)])).grown(4 * k)
    c.fill((top | front).grown(6 * k), GOLD_DARK)
    c.fill(front, top_light(GOLD, cy - 20 * k, cy + 44 * k, 1.1))
    c.fill(polygon(at([(-84, 30), (84, 30), (84, 40), (-84, 40)])).grown(4 * k), shade(GOLD_DARK, 1.05))
    c.fill(top, GOLD_LIGHT)
    c.fill(polygon(at([(-44, -12), (-26, -12), (-44, 30), (-62, 30)])), with_alpha(WHITE, 0.45))
    c.fill(star(cx + 36 * k, cy - 36 * k, 22 * k, 5 * k, points=4), WHITE)


def coin(c):
    draw_coin(c, 128, 124, 116)


def gold_bar(c):
    draw_gold_bar(c, 128, 132, 1.35)


def heart(c):
    cx, cy = 128, 136
    side = 118
    square = rounded_rect(cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2, 12).rotated(45, cx, cy)
    lobe = side / (2 * 2 ** 0.5)
    shape = square | circle(cx - lobe, cy - lobe, side / 2) | circle(cx + lobe, cy - lobe, side / 2)
    c.fill(shape, HEART_DARK)
    c.fill(shape.grown(-10).moved(0, -5), top_light(HEART, cy - 90, cy + 60, 1.25))
    c.fill(ellipse(84, 92, 24, 14).rotated(-40, 84, 92), with_alpha(WHITE, 0.65))


def key(c):
    """A gold key lying corner to corner: a round bow, a shaft, two bits."""
    bow = circle(76, 128, 50) - circle(76, 128, 22)
    shaft = rounded_rect(112, 114, 232, 142, 8)
    bits = rounded_rect(190, 138, 210, 176, 5) | rounded_rect(214, 138, 232, 166, 5)
    shape = (bow | shaft | bits).rotated(-40, 128, 128)
    c.fill(shape.grown(7), GOLD_DARK)
    c.fill(shape, top_light(KEY, 40, 216, 1.2))
    c.fill(ellipse(60, 110, 14, 8).rotated(-40, 60, 110).rotated(-40, 128, 128), with_alpha(WHITE, 0.7))


def lock(c):
    """A padlock: a steel shackle over a gold body with a keyhole."""
    shackle = arc(128, 110, 50, 180, 360, 15) | capsule(78, 110, 78, 132, 15) | capsule(178, 110, 178, 132, 15)
    body = rounded_rect(52, 120, 204, 236, 26)
    keyhole = circle(128, 166, 17) | polygon([(118, 170), (138, 170), (144, 210), (112, 210)]).grown(3)
    c.fill((shackle | body).grown(6), INK)
    c.fill(shackle, top_light(grey(0.78), 50, 132, 1.25))
    c.fill(body, top_light(GOLD, 120, 236, 1.2))
    c.fill(body.grown(-14).outline(5), with_alpha(GOLD_DARK, 0.6))
    c.fill(keyhole, INK)
