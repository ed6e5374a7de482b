#!/usr/bin/env python3
"""Writes the catalogue entries, their templates and the game scene under
content/. Run from the project root; the output is committed, so the build
never needs Python. Re-running gives the same files."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content.catalogue import catalogue  # noqa: E402
from content.game_scene import game_scene  # noqa: E402
from content.sounds import sounds  # noqa: E402


if __name__ == "__main__":
    catalogue()
    sounds()
    game_scene()
