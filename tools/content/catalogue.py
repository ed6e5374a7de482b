"""The item catalogue: skins with their runner templates, outfits with their
materials, balls with their templates, and the progress store's defaults."""

from content.characters import runner
from content.common import *


def ball(i, name):
    """About 0.35 across; a dynamic body once shot, carried without collisions before.
    The shot sets the ball's own scale back to 1, so its size lives in its
    collider and its model, never in its root."""
    return obj(f"Ball_{name}", [("Ball", {"m_HitParticle": prefab("prefabs/effects/GoalBurst")}),
                                ("Rigidbody", {"Mass": 0.45}), ("SphereCollider", {"Radius": 0.175})],
               [obj("Model", [mesh("Ball", [f"balls/Ball{i}", "BallPatch"])], scale=[0.35, 0.35, 0.35])],
               tag="Ball")


def catalogue():
    for i, name in enumerate(SKINS):
        write(f"prefabs/runners/Runner{i}", {"object": runner(name, i)})
        write(f"items/skins/Skin{i}", {"asset": "PlayerSkin", "fields": {
            "m_TitleFarsi": SKINS_FA[i], "m_TitleEnglish": name, "m_Price": 1000,
            "m_Template": prefab(f"prefabs/runners/Runner{i}"), "m_Icon": asset(f"icons/Skin{i}")}})
    for i, (name, rgb) in enumerate(OUTFITS):
        write(f"materials/outfits/Outfit{i}", {"asset": "Material", "fields": {"color": rgb + [1.0]}})
        write(f"items/outfits/Outfit{i}", {"asset": "Outfit", "fields": {
            "m_TitleFarsi": OUTFITS_FA[i], "m_TitleEnglish": name, "m_Price": 1000,
            "m_Material": asset(f"materials/outfits/Outfit{i}"), "m_Icon": asset(f"icons/Outfit{i}")}})
    for i, name in enumerate(BALLS):
        write(f"prefabs/balls/Ball{i}", {"object": ball(i, name)})
        write(f"items/balls/Ball{i}", {"asset": "BallItem", "fields": {
            "m_Title": name, "m_Price": 1000, "m_Template": prefab(f"prefabs/balls/Ball{i}"),
            "m_Icon": asset(f"icons/Ball{i}")}})
    # A popup grows quickly, holds, and shrinks away over its two seconds.
    write("prefabs/ScoreText", {"object": obj(
        "ScoreText", [("ScoreText", {"m_ScaleCurve": curve((0, 0, 0, 8), (0.15, 1.2, 0, 0), (0.8, 1, 0, 0),
                                                           (1, 0, -5, 0))})],
        [obj("Text", [("TextMesh", {"characterSize": 0.3, "color": colour("#FFD54F")})])])})
    write("data/Items", {"asset": "Items", "fields": {
        "m_PlayerSkins": [asset(f"items/skins/Skin{i}") for i in range(len(SKINS))],
        "m_Outfits": [asset(f"items/outfits/Outfit{i}") for i in range(len(OUTFITS))],
        "m_balls": [asset(f"items/balls/Ball{i}") for i in range(len(BALLS))],
        "m_PickupTemplate_Coin": prefab("prefabs/pickups/Coin"),
        "m_ParticleTemplate_Inv": prefab("prefabs/effects/InvincibilityEffect")}})
    write("data/DataStorage", {"asset": "DataStorage", "fields": {
        "m_UnlockLevels": [0, 5, 10, 20, 35, 50], "Purchased_Skins": [True]}})
