"""The font assets screen texts may name. The files come from Debian's
fonts-dejavu-core (installed by scripts/setup); the game finds them by file
name in the system font folder when content/fonts/ does not hold them.
Texts that name no font are drawn in the bold one. Persian texts take
"Persian", the bold Noto Sans Arabic of fonts-noto-core: drawn from the
joined presentation forms the language tables are shaped into."""

from content.common import *


def fonts():
    for name, file in [("Bold", "DejaVuSans-Bold.ttf"), ("Regular", "DejaVuSans.ttf"),
                       ("Persian", "NotoSansArabic-Bold.ttf")]:
        write(f"fonts/{name}", {"asset": "Font", "fields": {"file": f"fonts/{file}"}})
