"""The icon buttons of the screens (back, restart, exit, settings, sound,
music) and
the small signs drawn on other buttons (the rewarded video, the tapping
hand). Icon buttons carry their own colour: a rounded coloured face with a
darker lip and a soft shadow, and a bold white sign on it."""

from pictures.palette import BLUE, GREEN, INK, RED, SHADOW, WHITE, shade, top_light, with_alpha
from pictures.shapes import arc, capsule, circle, ellipse, polygon, rounded_rect, stroke, union

# The face of an icon button in the 256 square, and the middle of its sign.
FACE = (14, 10, 242, 222)
FACE_RADIUS = 52
LIP = 14
SIGN_Y = 116
SIGN_WIDTH = 18


def icon_button(c, colour, sign):
    left, top, right, bottom = FACE
    c.fill(rounded_rect(left, top + 10, right, bottom + LIP + 6, FACE_RADIUS), SHADOW, soft=7)
    c.fill(rounded_rect(left, top, right, bottom + LIP, FACE_RADIUS), shade(colour, 0.72))
    c.fill(rounded_rect(left, top, right, bottom, FACE_RADIUS), top_light(colour, top, bottom))
    raised_sign(c, sign)


def raised_sign(c, sign, colour=WHITE, drop=5):
    """A sign standing off its face: a soft dark drop, then the sign."""
    c.fill(sign.moved(0, drop), with_alpha(INK, 0.35), soft=3)
    c.fill(sign, colour)


def back(c):
    w = SIGN_WIDTH
    arrow = capsule(92, SIGN_Y, 180, SIGN_Y, w) | stroke([(134, SIGN_Y - 50), (80, SIGN_Y), (134, SIGN_Y + 50)], w)
    icon_button(c, BLUE, arrow)


def restart(c):
    """A round arrow turning clockwise, its head at the top."""
    centre, radius = (128, SIGN_Y + 6), 58
    head_x, head_y = centre[0] + 4, centre[1] - radius
    head = polygon([(head_x + 26, head_y), (head_x - 10, head_y - 26), (head_x - 10, head_y + 26)]).grown(8)
    icon_button(c, GREEN, arc(*centre, radius, -10, 262, SIGN_WIDTH) | head)


def exit_sign(c):
    """A door frame left behind by an arrow going out to the right."""
    w = SIGN_WIDTH - 2
    frame = stroke([(120, SIGN_Y - 58), (70, SIGN_Y - 58), (70, SIGN_Y + 58), (120, SIGN_Y + 58)], w)
    arrow = capsule(114, SIGN_Y, 186, SIGN_Y, w) | stroke([(152, SIGN_Y - 36), (190, SIGN_Y), (152, SIGN_Y + 36)], w)
    icon_button(c, RED, frame | arrow)


def settings(c):
    """A cog of eight teeth."""
    cx, cy = 128, SIGN_Y
    tooth = rounded_rect(cx - 19, cy - 86, cx + 19, cy - 40, 8)
    cog = union(circle(cx, cy, 60), *[tooth.rotated(i * 45, cx, cy) for i in range(8)])
    icon_button(c, BLUE, cog - circle(cx, cy, 25))


def _speaker():
    y = SIGN_Y
    return polygon([(64, y - 22), (92, y - 22), (122, y - 50), (122, y + 50), (92, y + 22), (64, y + 22)]).grown(7)


def sound_on(c):
    y, w = SIGN_Y, 10
    waves = arc(124, y, 36, -48, 48, w) | arc(124, y, 68, -50, 50, w)
    icon_button(c, GREEN, _speaker() | waves)


def sound_off(c):
    y, w, cx = SIGN_Y, 11, 172
    cross = capsule(cx - 22, y - 26, cx + 22, y + 26, w) | capsule(cx + 22, y - 26, cx - 22, y + 26, w)
    icon_button(c, RED, _speaker() | cross)


def video(c):
    """A film camera with a play sign: a rewarded video. It lies on green
    and blue buttons, so it is white on a dark drop."""
    body = rounded_rect(30, 76, 172, 182, 24)
    lens = polygon([(180, 118), (220, 90), (220, 168), (180, 140)]).grown(6)
    raised_sign(c, body | lens, drop=7)
    play = polygon([(86, 104), (86, 154), (128, 129)]).grown(5)
    c.fill(play, RED)


def hand_tap(c):
    """A white hand, finger up, tapping: outlined in dark so that it reads on
    the track and on dark panels alike."""
    hand = union(
        capsule(118, 56, 118, 140, 19),
        capsule(152, 114, 152, 150, 17),
        capsule(180, 124, 180, 160, 16),
        capsule(204, 138, 204, 168, 14),
        rounded_rect(100, 126, 216, 222, 34),
        capsule(106, 190, 76, 152, 17))
    cuff = rounded_rect(112, 214, 204, 246, 10)
    ripple = arc(118, 70, 36, 215, 325, 6) | arc(118, 70, 54, 222, 318, 6)
    c.fill((hand | cuff | ripple).grown(8), INK)
    c.fill(ripple, WHITE)
    c.fill(cuff, BLUE)
    c.fill(hand, WHITE)
    for x, y0, y1 in ((135, 128, 150), (166, 134, 156), (192, 146, 164)):
        c.fill(capsule(x, y0, x, y1, 3), with_alpha(INK, 0.8))


def _note():
    """Two quavers under one beam."""
    y = SIGN_Y
    stems = capsule(108, y - 44, 108, y + 30, 8) | capsule(172, y - 56, 172, y + 18, 8)
    beam = polygon([(100, y - 40), (180, y - 68), (180, y - 44), (100, y - 16)])
    heads = ellipse(92, y + 34, 24, 18).rotated(-20, 92, y + 34) | ellipse(156, y + 22, 24, 18).rotated(-20, 156, y + 22)
    return stems | beam | heads


def music_on(c):
    icon_button(c, GREEN, _note())


def music_off(c):
    slash = capsule(70, SIGN_Y - 70, 190, SIGN_Y + 66, 10)
    icon_button(c, RED, (_note() - slash.grown(10)) | slash)
