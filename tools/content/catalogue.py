"""The item catalogue: skins with their runner templates, outfits with their
materials, balls with their templates, and the progress store's defaults."""

from content.common import *


def catalogue():
    for i, name in enumerate(SKINS):
        write(f"prefabs/runners/Runner{i}", {"object": obj(
            f"Runner_{name}", [("Player", {"m_Items": asset("data/Items"), "m_DataStorage": asset("data/DataStorage")})],
            [obj("BallPoint", position=[0, -0.25, 0.3])], tag="Player")})
        write(f"items/skins/Skin{i}", {"asset": "PlayerSkin", "fields": {
            "m_TitleFarsi": SKINS_FA[i], "m_TitleEnglish": name, "m_Price": 1000,
            "m_Template": prefab(f"prefabs/runners/Runner{i}")}})
    for i, (name, colour) in enumerate(OUTFITS):
        write(f"materials/outfits/Outfit{i}", {"asset": "Material", "fields": {"color": colour + [1.0]}})
        write(f"items/outfits/Outfit{i}", {"asset": "Outfit", "fields": {
            "m_TitleFarsi": OUTFITS_FA[i], "m_TitleEnglish": name, "m_Price": 1000,
            "m_Material": asset(f"materials/outfits/Outfit{i}")}})
    for i, name in enumerate(BALLS):
        write(f"prefabs/balls/Ball{i}", {"object": obj(f"Ball_{name}", tag="Ball")})
        write(f"items/balls/Ball{i}", {"asset": "BallItem", "fields": {
            "m_Title": name, "m_Price": 1000, "m_Template": prefab(f"prefabs/balls/Ball{i}")}})
    write("prefabs/effects/InvincibilityEffect", {"object": obj(
        "InvincibilityEffect", [("ParticleEffect", {"loop": True, "count": 40, "color": [1.0, 0.85, 0.2, 1.0]})])})
    write("prefabs/pickups/Coin", {"object": obj("Coin")})
    write("prefabs/ScoreText", {"object": obj("ScoreText", [("ScoreText", None)], [obj("Text", [("TextMesh", None)])])})
    write("data/Items", {"asset": "Items", "fields": {
        "m_PlayerSkins": [asset(f"items/skins/Skin{i}") for i in range(len(SKINS))],
        "m_Outfits": [asset(f"items/outfits/Outfit{i}") for i in range(len(OUTFITS))],
        "m_balls": [asset(f"items/balls/Ball{i}") for i in range(len(BALLS))],
        "m_PickupTemplate_Coin": prefab("prefabs/pickups/Coin"),
        "m_ParticleTemplate_Inv": prefab("prefabs/effects/InvincibilityEffect")}})
    write("data/DataStorage", {"asset": "DataStorage", "fields": {
        "m_UnlockLevels": [0, 5, 10, 20, 35, 50], "Purchased_Skins": [True]}})
