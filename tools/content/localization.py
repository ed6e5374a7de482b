"""The language tables: content/localization/<CODE>.json, one a language,
and the localization service's settings, data/LocalizationSettings.

Each table holds every text of the game's screens by id, written naturally
(Persian in reading order: the game shapes it when it reads the table), the
"LANGUAGE_ALLIGNMENT" entry ("LTR" or "RTL"), and the language's assets by
name: "font", and the pictures that differ between languages, each under the
same name in every table.

To add a text: a row in TEXTS, and `tr("ID")` where a screen shows it. To
add a language: a column in TEXTS, an entry in LANGUAGES and in ASSETS."""

from content.common import *

LANGUAGES = ["EN", "FA"]
DEFAULT_LANGUAGE = "EN"

# id, English, Persian. A "\n" breaks the line.
TEXTS = [
    ("LANGUAGE_ALLIGNMENT", "LTR", "RTL"),
    ("LANGUAGE_NAME", "English", "فارسی"),
    # The in-game display.
    ("SKIP", "Skip", "رد کن"),
    ("SHOOT_HINT", "Tap the goal\nto shoot!", "برای شوت\nروی دروازه بزن!"),
    # The pre-level screen.
    ("TAP_TO_START", "Tap here to start", "برای شروع اینجا بزن"),
    ("WATCH_VIDEO_FOR", "Watch a video for:", "با دیدن یک ویدیو:"),
    ("POWER_INVINCIBLE", "Invincible", "شکست‌ناپذیر"),
    ("POWER_DOUBLE_COIN", "Double coins", "سکه‌ی دوبرابر"),
    ("POWER_COINS", "+100 coins", "۱۰۰ سکه"),
    ("POWER_GOLD_BAR", "+1 gold bar", "یک شمش طلا"),
    ("SHOP_SKINS", "Skins", "بازیکن‌ها"),
    ("SHOP_OUTFITS", "Outfits", "لباس‌ها"),
    ("SHOP_BALLS", "Balls", "توپ‌ها"),
    # Win, lose and reward screens.
    ("WIN_TITLE", "Well played!", "آفرین!"),
    ("WATCH_VIDEO_COINS", "+100", "۱۰۰ سکه"),
    ("CONTINUE", "Continue", "ادامه"),
    ("LOSE_TITLE", "Level failed", "باختی!"),
    ("SKIP_LEVEL", "Skip level", "رد کردن مرحله"),
    ("RETRY", "Retry", "دوباره"),
    ("REWARD_TITLE", "Open 3 boxes!", "۳ جعبه را باز کن!"),
    ("NEW_ITEM", "New item!", "آیتم تازه!"),
    # The menu scene.
    ("PLAY", "Play", "بازی"),
    ("LEVELS", "Levels", "مرحله‌ها"),
    ("LOADING", "Loading...", "در حال بارگذاری..."),
    ("RATE_TITLE", "Leaving already?", "به این زودی می‌روی؟"),
    ("RATE_QUESTION", "Tell us what you think", "نظرت را به ما بگو"),
    ("RATE_US", "Rate us", "امتیاز بده"),
    ("EXIT", "Exit", "خروج"),
    ("NO_INTERNET", "No internet connection", "اتصال اینترنت برقرار نیست"),
    # The game's own adverts, drawn over every screen.
    ("ADVERT_CLOSE", "Close", "بستن"),
    ("ADVERT_HOUSE_LINE", "New in the shop", "تازه در فروشگاه"),
    ("ADVERT_REWARD_EARNED", "Reward earned!", "جایزه گرفتید!"),
    ("ADVERT_REWARD_IN", "Reward in", "جایزه تا"),
    ("ADVERT_TAG", "Ad", "تبلیغ"),
    ("ADVERT_WATCH_LINE", "Watch to the end for your reward", "تا پایان ببینید و جایزه بگیرید"),
]

# Each language's font, and its version of the pictures that differ.
ASSETS = {
    "EN": {"font": "fonts/Bold", "logo": "textures/ui/logo"},
    "FA": {"font": "fonts/Persian", "logo": "textures/ui/logo_fa"},
}

# Sizes for the languages whose letters need other room than the authored one, by text id.
FONT_SIZES = {}


class TextId(str):
    """The English text, as the screen's authored placeholder, that knows its id."""

    def __new__(cls, text_id, english):
        value = super().__new__(cls, english)
        value.text_id = text_id
        return value


def tr(text_id):
    for row in TEXTS:
        if row[0] == text_id:
            return TextId(text_id, row[1])
    raise KeyError(f"no text {text_id!r} in the language tables")


def localized_text(text_id, **fields):
    """The component that fills a text from the tables; `fields` clear its parts."""
    values = {"textId": text_id, **fields}
    sizes = FONT_SIZES.get(text_id)
    if sizes:
        values["languageFontSizes"] = [{"languageCode": code, "fontsize": size} for code, size in sizes.items()]
    return ("LocalizedText", values)


def localization():
    for column, code in enumerate(LANGUAGES, start=1):
        write(f"localization/{code}", {"language": code, "texts": {row[0]: row[column] for row in TEXTS},
                                        "assets": ASSETS[code]})
    write("data/LocalizationSettings", {"asset": "LocalizationSettings", "fields": {
        "languages": LANGUAGES, "useDeviceLanguage": True, "defaultLanguage": DEFAULT_LANGUAGE}})
