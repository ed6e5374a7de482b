"""The named sound clips, each read from its sound file, which
tools/generate_sounds.py makes."""

from content.common import *


def sounds():
    for name in ["Click", "Pick1", "LevelWin", "LevelLose", "Music1", "Music2", "ButtonPress", "ButtonRelease"]:
        write(f"sounds/{name}", {"asset": "AudioClip", "fields": {"name": name, "file": f"sounds/{name}.wav"}})
