"""What lies on the track: pickups, hit targets, obstacles (tagged "Block",
striped orange and white), the moving props, floor buttons, markers, the
track itself and the finish set piece of every level."""

from content.common import *

STORE = asset("data/DataStorage")
ITEMS = asset("data/Items")
# Half a second's flight to the runner, rising up to 2 units over its middle.
FLIGHT_ARC = curve((0, 0, 0, 4), (0.5, 1, 0, 0), (1, 0, -4, 0))


def pickup(name, kind, model):
    """Collected by distance alone, so without a collider: two hundred of them cost the physics nothing."""
    return obj(name, [(kind, {"m_Model": ref("Model"), "m_PickParticle": prefab("prefabs/effects/PickSparkle"),
                              "m_MoveCurve": FLIGHT_ARC, "m_DataStorage": STORE})],
               [model, obj("Shadow", [mesh("Disc", ["Shadow"])], position=[0, -0.48, 0], scale=[0.4, 1, 0.4])])


def pickups():
    write("prefabs/pickups/Coin", {"object": pickup("Coin", "Coin_A", obj(
        "Model", [mesh("Coin", ["Coin", "CoinRim"])], scale=[0.45, 0.45, 0.08]))})
    write("prefabs/pickups/GoldBar", {"object": pickup("GoldBar", "GoldBar_A", obj(
        "Model", [mesh("GoldBar", ["GoldBar", "Glint"])], scale=[0.6, 0.25, 0.3]))})
    write("prefabs/pickups/Key", {"object": pickup("Key", "Key", obj(
        "Model", [mesh("Key", ["Key"])], scale=[0.25, 0.5, 0.08]))})
    write("prefabs/props/HitTarget", {"object": obj("HitTarget", [
        ("HitScoreObject", {"m_HitParticle": prefab("prefabs/effects/HitStar"), "m_Items": ITEMS}),
        ("BoxCollider", {"Size": [0.8, 0.8, 0.8], "IsTrigger": True}),
        mesh("HitTarget", ["HitTarget", "ObstacleStripe"])], scale=[1, 1, 1])})
    write("prefabs/props/Block", {"object": obj("Block", [
        ("BoxCollider", {"Size": [1, 1, 1]}), mesh("StripedBox", ["Obstacle", "ObstacleStripe"])], tag="Block")})


def block(name, x, z, width=1.5, height=1.0, depth=1.0):
    return copy("prefabs/props/Block", name, [x, TRACK_TOP + height / 2, z], scale=[width, height, depth])


def moving_block(name, components, size):
    """A striped obstacle moved by its own component. No body: its collider follows
    the transform, the hit queries find it where it is, the shot ball bounces off
    it, and it never pairs with the triggers it sweeps through."""
    return obj(name, components + [("BoxCollider", {"Size": size}),
                                   mesh("StripedBox", ["Obstacle", "ObstacleStripe"])], tag="Block")


def swing(name, x, z, radius=2.0, speed=0.4, start=0.5, axis=(1, 0, 0)):
    """Slides across the track and back: one round trip every 2 / speed seconds."""
    o = moving_block(name, [("Swing_A", {"Speed": speed, "Axis": list(axis), "Radius": radius,
                                         "m_StartPosition": start, "m_IsActive": True})], [1.2, 1, 1])
    o["position"] = [x, TRACK_TOP + 0.5, z]
    return o


def spinner(name, x, z, length=4.0, speed=1.0, rate=90):
    """A bar turning flat about a dark pivot; the kerb sides stay free."""
    return obj(name, [("Spin", {"Speed": speed, "Axis": [0, rate, 0]})],
               [obj("Pivot", [mesh("Cylinder", ["Pivot"])], scale=[0.4, 0.8, 0.4]),
                {**moving_block("Bar", [], [1, 1, 1]), "scale": [length, 0.35, 0.35]}],
               position=[x, TRACK_TOP + 0.45, z])


def pendulum(name, x, z, amplitude=50, speed=0.35):
    """A weight on an arm swinging across the track, its angle read from a curve."""
    swing_curve = curve((0, -amplitude, 0, 0), (0.5, amplitude, 0, 0), (1, -amplitude, 0, 0))
    return obj(name, [], [
        obj("Frame", [mesh("Gantry", ["Pivot"])], position=[0, 0, 0], scale=[8, 0.3, 0.3]),
        obj("Arm", [("RotationCurve", {"m_Curve": swing_curve, "Axis": [0, 0, 1], "Speed": speed})], [
            obj("Rod", [mesh("Cylinder", ["Pivot"])], position=[0, -1.5, 0], scale=[0.1, 3, 0.1]),
            {**moving_block("Weight", [], [1, 1, 1]), "position": [0, -3.1, 0], "scale": [0.9, 0.9, 0.9]}])],
        position=[x, TRACK_TOP + 3.6, z])


def floor_button_prefab(name, hold):
    """A plate in a frame. The plate sits at (0, 1, 0) of its frame when up and
    (0, -0.05, 0) when pressed; the frame is a tenth of a unit thin, so the plate
    sinks about 0.1 into the track."""
    return obj(name, [("FloorButton", {"m_RequireHold": hold, "m_ButtonBase": ref("Frame/Plate"),
                                       "m_PressSound": asset("sounds/ButtonPress"),
                                       "m_ReleaseSound": asset("sounds/ButtonRelease")}),
                      ("AudioSource", {"playOnAwake": False})],
               [obj("Frame", [mesh("Box", ["PlateFrame"])], [
                   obj("Plate", [mesh("Box", ["Plate"])], position=[0, 1, 0], scale=[0.85, 0.8, 0.85])],
                   position=[0, -0.1, 0], scale=[1.4, 0.1, 1.4])])


def floor_button(name, x, z, hold):
    """One-shot (stays down) or held (down while something stands on it)."""
    return copy(f"prefabs/props/{'HoldButton' if hold else 'FloorButton'}", name, [x, TRACK_TOP, z])


def marker(name, x, z):
    """A designer's lane marker: it works as a marker and is not drawn in play."""
    return obj(name, [mesh("Cone", ["Marker"]), ("InvisibleAtStart", None)],
               position=[x, TRACK_TOP + 0.3, z], scale=[0.3, 0.6, 0.3])


def track(theme, start, end):
    length = end - start
    middle = (start + end) / 2
    return obj("Track", [mesh("Box", [f"themes/{theme}Track"]), ("BoxCollider", None)],
               [obj("KerbL", [mesh("Box", [f"themes/{theme}Kerb"])], position=[-0.51, 0.75, 0], scale=[0.02, 1.5, 1]),
                obj("KerbR", [mesh("Box", [f"themes/{theme}Kerb"])], position=[0.51, 0.75, 0], scale=[0.02, 1.5, 1])],
               position=[0, TRACK_TOP - 0.1, middle], scale=[8, 0.2, length])


def finish(level_path, z, with_target):
    """The finish line, the shoot target on the net and the goal 12 units on."""
    goal_z = z + 12
    confetti = lambda n, x: obj(n, [("ParticleEffect", {"playOnAwake": False, "count": 80, "duration": 1.5,
                                                        "color": colour("#FFC107"), "speed": 5.0})],
                                position=[x, 1.5, 0])
    parts = [
        obj("FinishLine", [("FinishLine", {"m_Particles": [ref(f"{level_path}/FinishLine/ConfettiL"),
                                                          ref(f"{level_path}/FinishLine/ConfettiR")]}),
                           mesh("Stripe", ["FinishStripe", "Pivot"])],
            [confetti("ConfettiL", -3.8), confetti("ConfettiR", 3.8)], position=[0, TRACK_TOP, z]),
        obj("ShootTarget", [("ShootTarget", None), mesh("TargetRing", ["TargetRing"])], position=[0, 2.2, goal_z]),
        obj("Goal", [], [
            obj("PostL", [mesh("Cylinder", ["GoalPost"]), ("BoxCollider", None)], position=[-3.6, 1.3, 0],
                scale=[0.15, 2.6, 0.15]),
            obj("PostR", [mesh("Cylinder", ["GoalPost"]), ("BoxCollider", None)], position=[3.6, 1.3, 0],
                scale=[0.15, 2.6, 0.15]),
            obj("Bar", [mesh("Cylinder", ["GoalPost"]), ("BoxCollider", None)], position=[0, 2.6, 0],
                scale=[7.35, 0.15, 0.15]),
            obj("Net", [mesh("Net", ["Net"]), ("BoxCollider", None)], position=[0, 1.3, 1.6], scale=[7.2, 2.6, 0.05]),
            obj("GoalVolume", [("GoalTrigger", None),
                               ("BoxCollider", {"Size": [7.0, 2.5, 1.4], "IsTrigger": True})],
                position=[0, 1.25, 0.8])],
            position=[0, TRACK_TOP, goal_z + 0.5]),
    ]
    if with_target:
        # On the ball's way to the net: the shot knocks it away and leaves a coin.
        parts.append(copy("prefabs/props/HitTarget", "HitTarget", [0, 2.0, z + 7]))
    return parts


def props():
    pickups()
    write("prefabs/props/FloorButton", {"object": floor_button_prefab("FloorButton", False)})
    write("prefabs/props/HoldButton", {"object": floor_button_prefab("HoldButton", True)})
