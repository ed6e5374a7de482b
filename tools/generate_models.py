#!/usr/bin/env python3
"""Writes the game's meshes into content/meshes/, one file a mesh. Run from
anywhere; the output is committed, so the build never needs Python.
Re-running gives the same files."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from models.characters import characters  # noqa: E402
from models.effects import effects  # noqa: E402
from models.goal import goal  # noqa: E402
from models.meshfile import write_all  # noqa: E402
from models.pickups import pickups  # noqa: E402
from models.primitives import primitives  # noqa: E402
from models.props import props  # noqa: E402
from models.themes import themes  # noqa: E402


def meshes():
    return primitives() + characters() + props() + pickups() + goal() + themes() + effects()


if __name__ == "__main__":
    if sys.argv[1:]:
        sys.exit(f"generate_models.py: takes no arguments, got {sys.argv[1]}")
    write_all(meshes())
