"""The splash scene "Splash": the game's logo comes in with a bounce on the
Field theme's sky over a slowly turning light, three bursts go off behind it
at the animation's first cue, and its last cue, 2.5 s in, loads the menu
scene "StartMenu". Writes the scene, its clip and controller, and the
texture assets of its two pictures (drawn by tools/generate_pictures.py)."""

from content.common import *
from content.materials import THEME_COLOURS
from content.screens import canvas, element, image, rect, stretch

NEXT_SCENE = "StartMenu"
LENGTH = 2.5
# The bursts' cue: the logo has landed.
BURST_CUE = 0.75
# Where the logo sits: in the upper half, as on the start menu.
LOGO_AT = (0, 300)
# The bursts, in the world behind the canvas, seen by a camera 10 back:
# above the logo's two ends and below its middle, where its picture is clear.
BURSTS = [("Burst1", (-2.2, 3.3, 0), "#FFC107"), ("Burst2", (2.2, 3.3, 0), "#FFFFFF"),
          ("Burst3", (0.0, -0.2, 0), "#FF7043")]
# Mown stripes across the ground at the foot of the screen: a share of its height, and the two greens.
GROUND_HEIGHT = 0.22
GROUND_STRIPES = 4
GRASS = ("#5DBB63", "#4CAF50")
PICTURES = {"logo": (1024, 512), "light_rays": (512, 512)}


def burst(name, position, hex_code):
    return obj(name, [("ParticleEffect", {"playOnAwake": False, "duration": 0.9, "count": 20,
                                          "color": colour(hex_code), "speed": 4})], position=list(position))


def ground():
    """The Field theme's grass along the foot of the screen, mown in stripes of its two greens."""
    band = GROUND_HEIGHT / GROUND_STRIPES
    stripes = [element(f"Stripe{i}", rect((0, i * band), (0, 0), (0, 0), (0.5, 0.5), (1, (i + 1) * band)),
                       [image(color=colour(GRASS[i % 2]), raycast=False)]) for i in range(GROUND_STRIPES)]
    return element("Ground", stretch(), children=stripes)


def splash_canvas():
    return obj("Canvas", [canvas()], [
        ground(),
        element("Light", rect((0.5, 0.5), LOGO_AT, (1300, 1300)),
                [image("light_rays", [1, 1, 1, 0.45], raycast=False), ("UIAnimation_Spin", {"m_Speed": 20})]),
        element("Logo", rect((0.5, 0.5), LOGO_AT, (960, 480)), [image("logo", raycast=False)],
                scale=[0.3, 0.3, 1]),
    ])


def logo_clip():
    """A drop into place: grown from a third of its size past its full size
    and back, rocking as it lands; then still until the end."""
    grow = [(0, 0.3), (0.35, 1.15), (0.5, 0.92), (0.62, 1.04), (0.72, 1.0), (LENGTH, 1.0)]
    rock = [(0, -14), (0.35, 7), (0.5, -4), (0.62, 2), (0.72, 0), (LENGTH, 0)]
    write("animations/screens/Splash", {"asset": "AnimationClip", "fields": {
        "length": LENGTH, "tracks": [
            {"path": "Canvas/Logo", "property": "scale", "x": curve(*grow), "y": curve(*grow)},
            {"path": "Canvas/Logo", "property": "rotation", "z": curve(*rock)}],
        "events": [{"time": BURST_CUE, "method": "StartParticle_1"},
                   {"time": LENGTH, "method": "LoadNextScene"}]}})
    write("animations/screens/SplashController", {"asset": "AnimatorController", "fields": {
        "defaultState": "Splash", "states": [{"name": "Splash", "clip": asset("animations/screens/Splash")}]}})


def pictures():
    for name, (width, height) in PICTURES.items():
        write(f"textures/ui/{name}", {"asset": "Texture", "fields": {"file": f"textures/ui/{name}.png",
                                                                   "width": width, "height": height}})


def splash():
    pictures()
    logo_clip()
    objects = [
        obj("Main Camera", [("Camera", {"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 100})],
            position=[0, 0, -10]),
        obj("Splash", [("Animator", {"controller": asset("animations/screens/SplashController")}),
                       ("SplashScreenControl", {"m_NextSceneName": NEXT_SCENE}),
                       ("SplashAnimationBase", {f"m_Particle{i + 1}": ref(f"Splash/Bursts/{name}")
                                                for i, (name, _, _) in enumerate(BURSTS)})],
            [obj("Bursts", children=[burst(*b) for b in BURSTS]), splash_canvas()]),
    ]
    sky = colour(THEME_COLOURS["Field"][0])
    write("scenes/Splash", {"fog": {"enabled": False, "color": sky}, "ambient": [round(c * 0.45, 3) for c in sky[:3]],
                            "objects": objects}, tree=True)
