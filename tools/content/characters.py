"""The chibi characters: the runner skins, the team mate waiting to join and
the enemy. A character's root stands half a unit above the track (the
runner starts at y 1.5); its parts hang below "Model", which the clips move."""

from content.common import *

STORE = asset("data/DataStorage")
ITEMS = asset("data/Items")


def body_parts(body_materials, extra=None, head="Head", face="Skin", hair="Hair"):
    """About 1.3 tall from the feet (y -0.5) to the top of the big round head,
    its eyes forward; the enemy's head frowns."""
    parts = [
        obj("Body", [mesh("Capsule", body_materials)], position=[0, 0.05, 0], scale=[0.42, 0.5, 0.32]),
        obj("Head", [mesh(head, [face, hair])], position=[0, 0.58, 0], scale=[0.4, 0.4, 0.4]),
        obj("ArmL", [mesh("Limb", [face])], position=[-0.27, 0.22, 0], scale=[0.1, 0.32, 0.1]),
        obj("ArmR", [mesh("Limb", [face])], position=[0.27, 0.22, 0], scale=[0.1, 0.32, 0.1]),
        obj("LegL", [mesh("Leg", [body_materials[-1]])], position=[-0.11, -0.22, 0], scale=[0.12, 0.3, 0.12]),
        obj("LegR", [mesh("Leg", [body_materials[-1]])], position=[0.11, -0.22, 0], scale=[0.12, 0.3, 0.12]),
    ]
    return obj("Model", children=parts + (extra or []))


def shadow(size=0.7):
    return obj("Shadow", [mesh("Disc", ["Shadow"])], position=[0, -0.49, 0], scale=[size, 1, size])


def animator(controller):
    return ("Animator", {"controller": asset(f"animations/{controller}")})


def runner(name, look=0):
    """A runner skin: the Player with his ball point, body (slot 0 takes the chosen
    outfit), dash trail, clips, and a collider that floor buttons feel."""
    player = ("Player", {
        "m_ShotParticle": prefab("prefabs/effects/ShotBurst"), "m_HitParticle": prefab("prefabs/effects/HitStar"),
        "m_BallPoint": ref("BallPoint"), "m_MainMesh": ref("Model/Body"), "m_DashParticle": ref("DashTrail"),
        "m_MyAnimator": ref("."), "m_Items": ITEMS, "m_DataStorage": STORE})
    return obj(f"Runner_{name}", [
        player, animator("RunnerController"),
        # No body: the collider follows the runner, the ball bounces off him and floor buttons feel him.
        ("CapsuleCollider", {"Radius": 0.3, "Height": 1.3, "Center": [0, 0.15, 0]})],
        [body_parts(["outfits/Outfit0", "Shorts", "Socks"], face=f"skins/Face{look}", hair=f"skins/Hair{look}"), shadow(),
         obj("BallPoint", position=[0, -0.25, 0.3]),
         obj("DashTrail", [("ParticleEffect", {"playOnAwake": False, "loop": True, "count": 16,
                                               "color": colour("#FFFFFF", 0.8), "duration": 0.4, "speed": 1.0})],
             position=[0, 0, -0.3])],
        tag="Player")


def teammate():
    """Pale while it waits, with a soft ring under it; it takes the outfit's colours when it joins."""
    return obj("Teammate", [
        ("Teammate", {"m_NewMaterials": [asset("materials/outfits/Outfit0"), asset("materials/Shorts"),
                                         asset("materials/Socks")],
                      "m_MainMesh": ref("Model/Body"), "m_Animator": ref("."),
                      "m_HitParticle": prefab("prefabs/effects/Explosion"),
                      "m_PickParticle": prefab("prefabs/effects/JoinSparkle"),
                      "m_Items": ITEMS, "m_DataStorage": STORE}),
        animator("TeammateController"),
        # Team mates press floor buttons too.
        ("CapsuleCollider", {"Radius": 0.3, "Height": 1.3, "Center": [0, 0.15, 0]})],
        [body_parts(["IdleWhite", "IdleGrey", "IdleGrey"]), shadow(),
         obj("Ring", [mesh("Ring", ["IdleRing"])], position=[0, -0.48, 0], scale=[0.9, 1, 0.9])],
        tag="NPC")


def enemy():
    """Bigger shoulders, horns and a dark red ring: never mistaken for the squad."""
    extra = [obj("Shoulders", [mesh("Box", ["EnemyDark"])], position=[0, 0.3, 0], scale=[0.62, 0.14, 0.34]),
             obj("Horns", [mesh("Horns", ["EnemyDark"])], position=[0, 0.82, 0], scale=[0.4, 0.15, 0.1])]
    return obj("Enemy", [
        ("Enemy", {"m_Items": ITEMS, "m_DataStorage": STORE, "m_Animator": ref("."),
                   "m_HitParticle": prefab("prefabs/effects/Explosion"), "m_MainMesh": ref("Model/Body")}),
        animator("EnemyController"),
        ("CapsuleCollider", {"Radius": 0.35, "Height": 1.4, "Center": [0, 0.15, 0]})],
        [body_parts(["EnemyBody", "EnemyDark", "EnemyDark"], extra, head="EnemyHead"), shadow(0.8),
         obj("Ring", [mesh("Ring", ["EnemyRing"])], position=[0, -0.48, 0], scale=[1.0, 1, 1.0])],
        tag="Enemy")


def characters():
    write("prefabs/characters/Teammate", {"object": teammate()})
    write("prefabs/characters/Enemy", {"object": enemy()})
