"""The item cards of the shops: a light card for an item, and the
highlighted card, the same with a bold coloured edge, so the chosen card
stands out whatever the icon on it."""

from pictures.palette import GREEN, SHADOW, grey, shade, top_light
from pictures.shapes import rounded_rect

# About 24 px once the card is shown at 200 of 1080.
CARD_RADIUS = 34
EDGE = 14


def card_face(c):
    w, h = c.design_width, c.design_height
    c.fill(rounded_rect(6, 10, w - 6, h - 2, CARD_RADIUS), SHADOW, soft=6)
    c.fill(rounded_rect(6, 4, w - 6, h - 8, CARD_RADIUS), top_light(grey(0.93), 4, h - 8, 1.07))


def card(c):
    card_face(c)


def card_chosen(c):
    w, h = c.design_width, c.design_height
    card_face(c)
    inset = EDGE / 2
    edge = rounded_rect(6 + inset, 4 + inset, w - 6 - inset, h - 8 - inset, CARD_RADIUS - inset).outline(EDGE)
    c.fill(edge, shade(GREEN, 1.1))
