"""The shared colours of everything on the track: characters, obstacles,
pickups, the goal and the five themes."""

from content.common import *

# name -> (hex colour, opacity)
MATERIALS = {
    "Skin": ("#F1C27D", 1.0), "Hair": ("#4E342E", 1.0), "Shorts": ("#FAFAFA", 1.0), "Socks": ("#263238", 1.0),
    "IdleWhite": ("#F5F5F5", 1.0), "IdleGrey": ("#CFD8DC", 1.0), "IdleRing": ("#FFFFFF", 0.5),
    "EnemyBody": ("#B71C1C", 1.0), "EnemyDark": ("#3E2723", 1.0), "EnemyRing": ("#8B1A1A", 0.8),
    "Obstacle": ("#FF7043", 1.0), "ObstacleStripe": ("#FFFFFF", 1.0), "Pivot": ("#37474F", 1.0),
    "Coin": ("#FFD54F", 1.0), "CoinRim": ("#FFA000", 1.0), "GoldBar": ("#FFC107", 1.0), "Glint": ("#FFFDE7", 1.0),
    "Key": ("#FFEB3B", 1.0), "Shadow": ("#000000", 0.35),
    "GoalPost": ("#FFFFFF", 1.0), "Net": ("#FFFFFF", 0.6), "TargetRing": ("#E53935", 0.9),
    "FinishStripe": ("#FFFFFF", 1.0), "Plate": ("#1E88E5", 1.0), "PlateFrame": ("#455A64", 1.0),
    "Marker": ("#00E5FF", 0.5), "HitTarget": ("#FFB74D", 1.0), "BallPatch": ("#263238", 1.0),
}
# theme -> (sky, ground, track, accent, kerb)
THEME_COLOURS = {
    "Field": ("#8FD3FF", "#5DBB63", "#EDE7D9", "#8D6E63", "#FFFFFF"),
    "Jungle": ("#A8D8B0", "#2E7D32", "#C8B38A", "#6D4C41", "#43A047"),
    "Island": ("#7FD6FF", "#F4D9A0", "#FFF3D6", "#B0A48F", "#29B6F6"),
    "Desert": ("#FFE2B8", "#E0B872", "#F1D9A6", "#C17F4A", "#7CB342"),
    "Street": ("#B3E5FC", "#78909C", "#546E7A", "#90A4AE", "#ECEFF1"),
}
# theme -> the colours its scenery has beyond its accent and kerb
SCENERY_COLOURS = {
    "Field": {"Stripe": "#4CAF50"},
    "Island": {"PalmTrunk": "#8D6E63", "PalmLeaf": "#43A047"},
    "Street": {"Window": "#FFB74D"},
}
BALL_COLOURS = ["#FFFFFF", "#FFC107", "#B0BEC5", "#FF5722", "#80DEEA", "#283593", "#AB47BC", "#8D6E63",
                "#76FF03", "#FFEE58", "#FFD600", "#4FC3F7"]


def material(path, hex_code, alpha=1.0):
    write(f"materials/{path}", {"asset": "Material", "fields": {"color": colour(hex_code, alpha)}})


def materials():
    for name, (hex_code, alpha) in MATERIALS.items():
        material(name, hex_code, alpha)
    for theme, colours in THEME_COLOURS.items():
        for part, hex_code in zip(["Sky", "Ground", "Track", "Accent", "Kerb"], colours):
            material(f"themes/{theme}{part}", hex_code)
    for theme, parts in SCENERY_COLOURS.items():
        for part, hex_code in parts.items():
            material(f"themes/{theme}{part}", hex_code)
    for i, (face, hair) in enumerate(SKIN_LOOKS):
        material(f"skins/Face{i}", face)
        material(f"skins/Hair{i}", hair)
    for i, hex_code in enumerate(BALL_COLOURS):
        material(f"balls/Ball{i}", hex_code)
