"""The named sound clips."""

from content.common import *


def sounds():
    for name in ["Click", "Pick1", "LevelWin", "LevelLose", "Music1", "Music2", "ButtonPress", "ButtonRelease"]:
        write(f"sounds/{name}", {"asset": "AudioClip", "fields": {"name": name}})
