"""The screens of the game scene: the screen controller and every screen root
below the UI object."""

from content.common import *


def screens():
    powers = [obj(f"Btn_Power_{n}", active=False) for n in ["Invincible", "DoubleCoin", "Coins", "GoldBar"]]
    roots = [
        obj("LevelStartUI", [("LevelStartUI", {"m_PowerButtons": [ref(f"UI/LevelStartUI/{p['name']}") for p in powers]})],
            powers),
        obj("InGameUI", [("InGameUI", {"m_ShootHint": ref("UI/InGameUI/ShootHint")})], [obj("ShootHint", active=False)],
            active=False),
        obj("WinUI", [("WinUI", {"m_Particles": [ref("UI/WinUI/Confetti")]})],
            [obj("Confetti", [("ParticleEffect", {"playOnAwake": False})])], active=False),
        obj("LoseUI", active=False),
        obj("NoNetworkUI", active=False),
        obj("Transition", [("Animator", {"triggers": ["TransitionIn", "TransitionOut"]})], active=False),
    ]
    return obj("UI", [("UIControl", {
        "m_InGameUI": ref("UI/InGameUI"), "m_LevelStartUI": ref("UI/LevelStartUI"), "m_WinUI": ref("UI/WinUI"),
        "m_LoseUI": ref("UI/LoseUI"), "m_NoNetworkUI": ref("UI/NoNetworkUI"),
        "m_EventCamera": ref("Main Camera"), "m_TransitionAnimator": ref("UI/Transition")})], roots)
