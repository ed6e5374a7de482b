"""The neutral pieces of the screens: panels, buttons and the joystick. The
screens tint each of them by their image's colour (green or blue buttons, a
white, dark or red panel, a faint white joystick), so they are drawn in
white and greys only, white where the tint should show as it is."""

from pictures.palette import SHADOW, grey
from pictures.shapes import circle, rounded_rect

# About 24 px at 1080 wide once a panel is stretched over its rectangle.
PANEL_RADIUS = 24
BUTTON_RADIUS = 40
# The darker lip under a button's face, and how far its shadow falls.
BUTTON_LIP = 16
BUTTON_DROP = 8


def panel(c):
    """A rounded card, edge to edge."""
    c.fill(rounded_rect(2, 2, c.design_width - 2, c.design_height - 2, PANEL_RADIUS), grey(1.0))


def button(c):
    """A toy-like button: a soft shadow, a darker lip and the face on top."""
    w, h = c.design_width, c.design_height
    left, top, right, bottom = 8, 6, w - 8, h - 8 - BUTTON_DROP
    c.fill(rounded_rect(left, top + BUTTON_DROP, right, bottom + BUTTON_DROP, BUTTON_RADIUS), SHADOW, soft=7)
    c.fill(rounded_rect(left, top, right, bottom, BUTTON_RADIUS), grey(0.70))
    c.fill(rounded_rect(left, top, right, bottom - BUTTON_LIP, BUTTON_RADIUS), grey(1.0))


def joystick_ring(c):
    """The base under the finger: a bold ring round a faint disc, with a dark
    halo that keeps it visible on a light track."""
    centre = c.design_width / 2, c.design_height / 2
    c.fill(circle(*centre, 120).outline(10), grey(0.0, 0.45), soft=5)
    c.fill(circle(*centre, 114), grey(1.0, 0.35))
    c.fill(circle(*centre, 114).outline(14), grey(1.0))


def joystick_knob(c):
    """The knob under the finger: a round cap lit from above, on a soft
    shadow."""
    cx, cy = c.design_width / 2, c.design_height / 2
    c.fill(circle(cx, cy + 6, 114), grey(0.0, 0.5), soft=8)
    c.fill(circle(cx, cy, 112), grey(0.82))
    c.fill(circle(cx, cy - 6, 100), grey(1.0))
