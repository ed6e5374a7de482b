"""The colours of the screens and of the things on them, and the two ways a
colour varies over a shape: a soft light from the top, and a shade."""


def hex_colour(code, alpha=1.0):
    h = code.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (alpha,)


def grey(level, alpha=1.0):
    return (level, level, level, alpha)


def shade(colour, k):
    """Darker (k < 1) or lighter towards white (k > 1)."""
    r, g, b, a = colour
    if k <= 1.0:
        return (r * k, g * k, b * k, a)
    t = min(k - 1.0, 1.0)
    return (r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a)


def with_alpha(colour, alpha):
    return colour[:3] + (alpha,)


def top_light(colour, y0, y1, lift=1.18):
    """The colour lit from above: `lift` times lighter at row y0, itself at
    y1 and below."""
    top = shade(colour, lift)
    span = (y1 - y0) or 1.0

    def at(x, y):
        t = min(max((y - y0) / span, 0.0), 1.0)
        return tuple(top[i] + (colour[i] - top[i]) * t for i in range(4))

    return at


# The screens.
GREEN = hex_colour("#43A047")
BLUE = hex_colour("#1E88E5")
RED = hex_colour("#E53935")
GOLD = hex_colour("#FFC107")
WHITE = grey(1.0)
INK = hex_colour("#263238")
SHADOW = (0.0, 0.0, 0.0, 0.35)

# Things the screens show.
COIN = hex_colour("#FFD54F")
COIN_RIM = hex_colour("#FFA000")
GOLD_LIGHT = hex_colour("#FFE082")
GOLD_DARK = hex_colour("#FF8F00")
KEY = hex_colour("#FFEB3B")
HEART = hex_colour("#E53935")
HEART_DARK = hex_colour("#B71C1C")
SILVER = hex_colour("#CFD8DC")
SILVER_DARK = hex_colour("#90A4AE")
BRONZE = hex_colour("#D98A4E")
BRONZE_DARK = hex_colour("#A0522D")
PURPLE = hex_colour("#7E57C2")
PURPLE_DARK = hex_colour("#5E35B1")
SKIN = hex_colour("#FFCC99")
SKIN_DARK = hex_colour("#E0A875")
SHIRT = hex_colour("#D92626")
SHORTS = hex_colour("#ECEFF1")
HAIR = hex_colour("#5D4037")
BOOT = hex_colour("#37474F")
