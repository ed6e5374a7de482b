"""Clips and controllers of the characters. Limbs are separate rigid parts
below "Model", so the clips turn and move them without skinning."""

from content.common import *


def track(path, prop, **channels):
    t = {"path": path, "property": prop}
    for name, keys in channels.items():
        t[name] = curve(*keys)
    return t


def swing(path, angle, length):
    """A limb swinging forward and back about its hip or shoulder."""
    return track(path, "rotation", x=[(0, angle), (length / 2, -angle), (length, angle)])


def clip(name, length, loop, tracks):
    write(f"animations/{name}", {"asset": "AnimationClip",
                                 "fields": {"length": length, "loop": loop, "tracks": tracks}})


def clips():
    clip("Idle", 1.0, True, [track("Model", "position", y=[(0, 0), (0.5, 0.03), (1, 0)])])
    run = 0.4
    clip("Run", run, True, [swing("Model/LegL", 35, run), swing("Model/LegR", -35, run),
                            swing("Model/ArmL", -30, run), swing("Model/ArmR", 30, run),
                            track("Model", "position", y=[(0, 0), (run / 4, 0.06), (run / 2, 0), (3 * run / 4, 0.06),
                                                          (run, 0)])])
    dash = 0.3
    clip("Dash", dash, True, [track("Model", "rotation", x=[(0, 20), (dash, 20)]),
                              track("Model", "scale", z=[(0, 1.15), (dash, 1.15)]),
                              swing("Model/LegL", 50, dash), swing("Model/LegR", -50, dash)])
    clip("Shoot", 0.5, False, [track("Model/LegR", "rotation", x=[(0, 0), (0.15, 60), (0.3, -70), (0.5, 0)])])
    clip("Fall", 0.6, False, [track("Model", "rotation", x=[(0, 0), (0.6, -90)]),
                              track("Model", "position", y=[(0, 0), (0.6, -0.35)])])
    clip("Celebrate", 0.8, True, [track("Model", "position", y=[(0, 0), (0.4, 0.6), (0.8, 0)]),
                                  track("Model/ArmL", "rotation", x=[(0, -160), (0.8, -160)]),
                                  track("Model/ArmR", "rotation", x=[(0, -160), (0.8, -160)])])
    clip("Hop", 0.4, False, [track("Model", "position", y=[(0, 0), (0.2, 0.4), (0.4, 0)])])


def controller(name, bools, triggers, states, transitions):
    write(f"animations/{name}", {"asset": "AnimatorController", "fields": {
        "bools": bools, "triggers": triggers, "defaultState": states[0][0],
        "states": [{"name": s, "clip": asset(f"animations/{c}")} for s, c in states],
        "transitions": transitions}})


def when(frm, to, flag, value=True):
    return {"from": frm, "to": to, "bool": flag, "value": value, "duration": 0.1}


def controllers():
    controller("RunnerController", ["IsRunning", "IsDashing"], ["Shoot", "Die", "Celebrate"],
               [("Idle", "Idle"), ("Run", "Run"), ("Dash", "Dash"), ("Shoot", "Shoot"), ("Fall", "Fall"),
                ("Celebrate", "Celebrate")],
               [{"anyState": True, "to": "Fall", "trigger": "Die"},
                {"anyState": True, "to": "Celebrate", "trigger": "Celebrate"},
                {"anyState": True, "to": "Shoot", "trigger": "Shoot"},
                when("Idle", "Run", "IsRunning"), when("Run", "Idle", "IsRunning", False),
                when("Run", "Dash", "IsDashing"), when("Dash", "Run", "IsDashing", False),
                when("Dash", "Idle", "IsRunning", False),
                {"from": "Shoot", "to": "Idle", "exitTime": 1, "duration": 0.1}])
    controller("TeammateController", ["IsRunning", "IsDashing"], ["Jump"],
               [("Idle", "Idle"), ("Run", "Run"), ("Dash", "Dash"), ("Hop", "Hop")],
               [when("Idle", "Run", "IsRunning"), when("Run", "Idle", "IsRunning", False),
                when("Run", "Dash", "IsDashing"), when("Dash", "Run", "IsDashing", False),
                when("Dash", "Idle", "IsRunning", False),
                {"from": "Idle", "to": "Hop", "trigger": "Jump"}, {"from": "Hop", "to": "Idle", "exitTime": 1},
                when("Hop", "Run", "IsRunning")])
    controller("EnemyController", ["IsRunning"], [],
               [("Idle", "Idle"), ("Run", "Run")],
               [when("Idle", "Run", "IsRunning"), when("Run", "Idle", "IsRunning", False)])


def animations():
    clips()
    controllers()
