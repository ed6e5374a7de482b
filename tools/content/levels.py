"""The levels of the game scene, below its Levels object, in play order."""

from content.common import *


def level(i):
    length = 60 + 10 * i
    children = [
        obj("FinishLine", [("FinishLine", {"m_Particles": [ref(f"Levels/Level_{i + 1}/FinishLine/Confetti")]})],
            [obj("Confetti", [("ParticleEffect", {"playOnAwake": False, "count": 80})])], position=[0, 0, length]),
        obj("ShootTarget", [("ShootTarget", None)], position=[0, 1.5, length + 12]),
    ]
    if i % 2 == 1:
        children.insert(0, obj("PlayerStartPoint", [("PlayerStartPoint", None)], position=[0, 1.5, -9]))
    return obj(f"Level_{i + 1}", [("Level", {"m_LevelTheme": i % len(THEMES)})], children, active=i == 0)
