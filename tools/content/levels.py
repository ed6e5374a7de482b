"""The levels of the game scene, below its Levels object, in play order, and
the heavy level of the benchmark scene.

A level is a plan: a finish distance and a list of features along the track
(z grows toward the goal; x is across, the runner keeps to [-3.5, 3.5]).
The first ten are laid out by hand so that together they show every kind of
thing a track holds; the rest are drawn from a seeded generator out of the
same features, easy first. Every obstacle leaves a lane of at least 2.5
units free, so a sensible player always has a way through."""

import random

from content.common import *
from content.props import block, finish, floor_button, marker, pendulum, spinner, swing, track

LEVEL_COUNT = 70
RUNNER_START_Z = -11
PICKUP_Y = CHARACTER_Y


class Plan:
    """The features of one level, turned into its objects."""

    def __init__(self, finish_z, target=False):
        self.finish_z = finish_z
        self.target = target
        self.objects = []
        self.counts = {}

    def name(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        return f"{kind}_{self.counts[kind]}"

    def add(self, o):
        self.objects.append(o)
        return self

    def coins(self, z, x=0.0, n=5, step=1.5, dx=0.0):
        for k in range(n):
            self.add(copy("prefabs/pickups/Coin", self.name("Coin"), [x + dx * k, PICKUP_Y, z + step * k]))
        return self

    def gold(self, z, x=0.0):
        return self.add(copy("prefabs/pickups/GoldBar", self.name("GoldBar"), [x, PICKUP_Y, z]))

    def key(self, z, x=0.0):
        return self.add(copy("prefabs/pickups/Key", self.name("Key"), [x, PICKUP_Y, z]))

    def mate(self, z, x=0.0):
        return self.add(copy("prefabs/characters/Teammate", self.name("Teammate"), [x, CHARACTER_Y, z],
                             rotation=[0, 180, 0]))

    def chain(self, z, x=0.0, n=4, step=1.6):
        """Team mates in a column: each one joins the squad next to the one before."""
        for k in range(n):
            self.mate(z + step * k, x)
        return self

    def enemy(self, z, x=0.0):
        return self.add(copy("prefabs/characters/Enemy", self.name("Enemy"), [x, CHARACTER_Y, z],
                             rotation=[0, 180, 0]))

    def block(self, z, x, width=1.5, height=1.0):
        return self.add(block(self.name("Block"), x, z, width, height))

    def wall(self, z, gap_x, gap=3.0):
        """Blocks across the track but for a gap centred at gap_x."""
        left_edge, right_edge = gap_x - gap / 2, gap_x + gap / 2
        if left_edge > -3.9:
            self.block(z, (-4.0 + left_edge) / 2, left_edge + 4.0)
        if right_edge < 3.9:
            self.block(z, (right_edge + 4.0) / 2, 4.0 - right_edge)
        return self

    def swing(self, z, x=0.0, radius=2.0, speed=0.4, start=0.5):
        return self.add(swing(self.name("Swing"), x, z, radius, speed, start))

    def spinner(self, z, x=0.0, length=4.0, rate=90):
        return self.add(spinner(self.name("Spinner"), x, z, length, 1.0, rate))

    def pendulum(self, z, amplitude=50, speed=0.35):
        return self.add(pendulum(self.name("Pendulum"), 0.0, z, amplitude, speed))

    def button(self, z, x=0.0, hold=False):
        return self.add(floor_button(self.name("HoldButton" if hold else "FloorButton"), x, z, hold))

    def markers(self, z):
        return self.add(marker(self.name("Marker"), -3.0, z)).add(marker(self.name("Marker"), 3.0, z))


def hand_made_plans():
    """The first ten levels: each teaches something, and together they hold every kind."""
    return [
        # 1: steer to win. The middle of the track is left clear, so a runner who is
        # not steered runs it without a hit and without a pickup; coins, two team
        # mates alone and a gold bar wait off to the sides, past blocks by the kerbs.
        Plan(60).coins(0, -2.0).mate(8, -2.2).block(16, 2.8, 1.2).coins(20, 2.0, 4).mate(28, 2.2)
        .block(36, -2.8, 1.2).coins(40, -2.0, 5).gold(52, 2.0).coins(54, -2.0, 3),
        # 2: a chain of team mates, a wall with a gap, a swing, a key.
        Plan(75).coins(-4, 0, 3).chain(6, 0.0, 4).wall(22, 1.5).coins(26, 1.5, 4).swing(38, 0, 2.0, 0.3)
        .key(46, -2.0).coins(50, 0, 6).block(64, -2.0),
        # 3: enemies far from the finish, met by the squad; a gold bar.
        Plan(80, target=True).chain(4, -1.0, 3).mate(14, 1.5).coins(18, 0, 4).enemy(34, -1.5).enemy(40, 1.5)
        .block(48, 2.2).coins(50, -1.5, 5).gold(62, 1.0).coins(66, 0, 4),
        # 4: swings, a spinner, a one-shot floor button, a gold bar.
        Plan(90).coins(0, 0, 4).button(10, 0.0).swing(20, 0, 2.2, 0.35).coins(24, -2.5, 4).spinner(36)
        .mate(44, 0.0).swing(54, 0, 1.8, 0.5, 0.0).gold(64, -1.0).coins(70, 0, 5).key(82, 1.5),
        # 5: a pendulum, a held floor button, invisible markers, a hit target by the goal.
        Plan(90, target=True).markers(2).mate(6, 1.0).button(14, -1.5, hold=True).pendulum(26).coins(30, 0, 5)
        .markers(40).chain(46, 1.0, 2).pendulum(58, 45, 0.3).coins(62, -1.5, 5).button(76, 1.5).gold(84, 0),
        # 6: enemies near the finish, woken there; one stands beyond it and only waits.
        Plan(85).chain(6, 0.0, 3).coins(14, 1.5, 5).block(24, -2.0).mate(32, -1.0).coins(40, 0, 5)
        .enemy(81, -1.5).enemy(84, 1.8).enemy(90, 0.0).key(60, 2.0),
        # 7: every moving kind in one track.
        Plan(110).coins(0, 0, 3).swing(12, 0, 2.0, 0.35).mate(18, -1.0).spinner(30, 0, 4.0, 80)
        .coins(34, 2.8, 4).pendulum(46).button(54, -2.0, hold=True).wall(64, -1.5).coins(68, -1.5, 4)
        .enemy(80, 1.0).mate(72, 1.0).gold(94, 0).markers(98).coins(100, 0, 4),
        # 8: a long squad against a line of enemies.
        Plan(100, target=True).chain(4, -1.5, 3).chain(8, 1.5, 3).coins(20, 0, 6).enemy(40, -2.0).enemy(42, 0.0)
        .enemy(44, 2.0).block(56, 0.0, 2.0).coins(60, -2.5, 4).gold(74, 2.0).enemy(92, 0.0).coins(80, 0, 5),
        # 9: blocks and buttons, keys and coins.
        Plan(95).wall(10, -1.5).coins(14, -1.5, 4).wall(26, 1.5).coins(30, 1.5, 4).button(40, 1.5)
        .key(48, 0).wall(58, 0.0).button(64, 0.0, hold=True).mate(70, 0).coins(74, 0, 6).gold(88, 1.5),
        # 10: all of it.
        Plan(120, target=True).markers(0).chain(4, 0.0, 3).coins(12, 0, 4).swing(24, 0, 2.0, 0.3)
        .enemy(38, 1.5).spinner(50).gold(58, -2.0).pendulum(68).button(76, 1.0).button(82, -1.0, hold=True)
        .key(90, 0.0).mate(94, -1.0).coins(98, 0, 5).enemy(116, -1.5),
    ]


# Features a drawn level is made of, each taking about `length` units of track.
def feature_coins(plan, z, rng):
    plan.coins(z, rng.choice([-2.0, 0.0, 2.0]), rng.randint(3, 6))


def feature_mates(plan, z, rng):
    if rng.random() < 0.5:
        plan.mate(z, rng.uniform(-2.5, 2.5))
    else:
        plan.chain(z, rng.choice([-1.5, 0.0, 1.5]), rng.randint(2, 4))


def feature_block(plan, z, rng):
    plan.block(z, rng.choice([-2.2, 2.2]), rng.uniform(1.0, 2.0))


def feature_wall(plan, z, rng):
    gap_x = rng.choice([-1.5, 0.0, 1.5])
    plan.wall(z, gap_x, 3.0).coins(z + 3, gap_x, 3)


def feature_swing(plan, z, rng):
    plan.swing(z, 0.0, rng.uniform(1.5, 2.3), rng.uniform(0.25, 0.45), rng.choice([0.0, 0.5, 1.0]))


def feature_spinner(plan, z, rng):
    plan.spinner(z, 0.0, rng.uniform(3.5, 4.2), rng.choice([-90, -70, 70, 90]))


def feature_pendulum(plan, z, rng):
    plan.pendulum(z, rng.uniform(40, 55), rng.uniform(0.28, 0.4))


def feature_button(plan, z, rng):
    plan.button(z, rng.uniform(-2.0, 2.0), hold=rng.random() < 0.5)


def feature_enemy(plan, z, rng):
    plan.enemy(z, rng.uniform(-2.0, 2.0))


def feature_treasure(plan, z, rng):
    if rng.random() < 0.4:
        plan.gold(z, rng.uniform(-2.0, 2.0))
    else:
        plan.key(z, rng.uniform(-2.0, 2.0))


EASY = [feature_coins, feature_mates, feature_block, feature_wall, feature_treasure, feature_button]
MOVING = [feature_swing, feature_spinner, feature_pendulum]


def drawn_plan(index):
    """Level `index` (0-based) from its own seed: longer and busier further on,
    always with team mates before the first enemy."""
    rng = random.Random(1000 + index)
    finish_z = 60 + min(index, 60)
    plan = Plan(finish_z, target=index % 3 == 0)
    if index % 4 == 0:
        plan.markers(0)
    plan.chain(4, rng.choice([-1.0, 0.0, 1.0]), rng.randint(2, 3))
    z = 14
    while z < finish_z - 12:
        kinds = EASY + MOVING if index >= 15 else EASY + MOVING[:1]
        if z > 24 and rng.random() < min(0.1 + index / 150, 0.35):
            kinds = [feature_enemy]
        rng.choice(kinds)(plan, z, rng)
        z += rng.randint(8, 12)
    if index % 2 == 0:
        plan.enemy(finish_z - 3, rng.uniform(-2.0, 2.0))
    plan.coins(finish_z - 8, 0.0, 4)
    return plan


def level_plans():
    plans = hand_made_plans()
    return plans + [drawn_plan(i) for i in range(len(plans), LEVEL_COUNT)]


def level_object(name, path, theme_index, plan, start_point, active):
    theme = THEMES[theme_index]
    children = [track(theme, RUNNER_START_Z - 6, plan.finish_z + 20)] + plan.objects
    children += finish(path, plan.finish_z, plan.target)
    if start_point:
        children.insert(0, obj("PlayerStartPoint", [("PlayerStartPoint", None)], position=[0, CHARACTER_Y, -9]))
    return obj(name, [("Level", {"m_LevelTheme": theme_index})], children, active=active)


def level(i, plan):
    return level_object(f"Level_{i + 1}", f"Levels/Level_{i + 1}", i % len(THEMES), plan, i % 2 == 1, i == 0)


def levels():
    return [level(i, plan) for i, plan in enumerate(level_plans())]


def heavy_plan():
    """The benchmark's level: 60 team mates, 30 enemies, 200 pickups and 40
    moving obstacles on a 200-unit track, everything at work at once. The
    team mates stand in a block at the start, near enough to join one another,
    so the whole squad follows from the first seconds; the obstacles move
    beside the track, where they cost the squad nothing; the enemies stand
    beyond the kerbs in a three-unit stretch in the middle of the track, so
    that about halfway the runner wakes all thirty within a second and they
    run across at the squad, each met by a team mate."""
    rng = random.Random(7)
    plan = Plan(200, target=True)
    for k in range(60):
        plan.mate(3 + (k // 6) * 0.9, -2.25 + (k % 6) * 0.9)
    for k in range(30):
        side = 1 if k % 2 == 0 else -1
        plan.enemy(57 + k * 0.1, side * (14 + (k // 2 % 5) * 2.5))
    for k in range(40):
        z = 8 + k * 4.7
        side = 1 if k % 2 == 0 else -1
        [lambda: plan.swing(z, side * 6.5, 1.0, 0.4, rng.random()), lambda: plan.spinner(z, side * 7.0, 4.0),
         lambda: plan.add(pendulum(plan.name("Pendulum"), side * 7.5, z))][k % 3]()
    for k in range(200):
        z = 2 + k * 0.95
        x = rng.uniform(-3.0, 3.0)
        if k % 20 == 0:
            plan.gold(z, x)
        elif k % 25 == 1:
            plan.key(z, x)
        else:
            plan.coins(z, x, 1)
    return plan


def heavy_level():
    return level_object("Level_Heavy", "Levels/Level_Heavy", 0, heavy_plan(), False, True)
