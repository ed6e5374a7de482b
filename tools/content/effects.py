"""Effect templates: short bursts that the game copies where something
happens and that go 4 seconds later."""

from content.common import *

# name -> (count, colour, duration, speed, loop)
EFFECTS = {
    "HitStar": (18, colour("#FFFFFF"), 0.4, 3.0, False),      # a hit: white and orange star
    "Explosion": (20, colour("#FF7043"), 0.4, 4.0, False),    # a team mate or enemy knocked out
    "PickSparkle": (14, colour("#FFD54F"), 0.4, 2.0, False),  # a pickup arriving at the runner
    "JoinSparkle": (12, colour("#FFFFFF"), 0.4, 1.5, False),  # a team mate joining
    "ShotBurst": (16, colour("#FFFFFF"), 0.4, 3.0, False),    # the kick
    "GoalBurst": (20, colour("#FFC107"), 0.6, 4.0, False),    # the ball in the net
}


def effect(name, count, color, duration, speed, loop, play_on_awake=True):
    return obj(name, [("ParticleEffect", {"playOnAwake": play_on_awake, "loop": loop, "count": count,
                                          "color": color, "duration": duration, "speed": speed})])


def effects():
    for name, (count, color, duration, speed, loop) in EFFECTS.items():
        write(f"prefabs/effects/{name}", {"object": effect(name, count, color, duration, speed, loop)})
    write("prefabs/effects/InvincibilityEffect", {"object": effect(
        "InvincibilityEffect", 40, [1.0, 0.85, 0.2, 1.0], 1.0, 1.0, True)})
