#!/usr/bin/env python3
"""Writes the catalogue entries, their templates, the levels and the scenes
under content/. Run from the project root; the output is committed, so the
build never needs Python. Re-running gives the same files."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content.animations import animations  # noqa: E402
from content.catalogue import catalogue  # noqa: E402
from content.characters import characters  # noqa: E402
from content.effects import effects  # noqa: E402
from content.fonts import fonts  # noqa: E402
from content.game_scene import game_scene  # noqa: E402
from content.localization import localization  # noqa: E402
from content.materials import materials  # noqa: E402
from content.menu import menu_scene  # noqa: E402
from content.props import props  # noqa: E402
from content.sounds import sounds  # noqa: E402
from content.splash import splash  # noqa: E402


if __name__ == "__main__":
    if sys.argv[1:]:
        sys.exit(f"generate_content.py: takes no arguments, got {sys.argv[1]}")
    materials()
    animations()
    effects()
    catalogue()
    characters()
    props()
    sounds()
    fonts()
    localization()
    game_scene()
    splash()
    menu_scene()
