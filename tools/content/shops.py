"""The three shops of the game scene: the skins, the outfits and the balls.
Each is one screen: a title bar with the coins, the back button and the
shop's name; one card per catalogue item (its background, the item's icon,
a lock over the locked ones), four a row; under the cards the outfit's
title (outfit shop only) and the buy button with the running price and a
coin. Each card's button passes its item's index to the shop's pick
handler. shops() returns the three roots, named as the screen controller
holds them."""

from content.common import *
from content.localization import tr
from content.screens import (BLUE, GOLD, GREEN, ICON_BUTTON, ITEMS, STORE, UI, WIDE_BUTTON, button, canvas, coin_panel,
                             effect, element, icon_button, image, label, path, rect, stretch, texture, wide_button)

# The backgrounds of a card, and of the highlighted card (its edge coloured).
CARD_BACKS = ["card", "card_chosen"]
TEXTURES = CARD_BACKS + ["lock"]

# Cards four a row, from the top left; spaced so that the outfit shop's
# highlighted card, 1.2 times larger, still clears its neighbours.
COLUMNS = 4
CARD = 200
CARD_STEP = 270
TOP_ROW_Y = 420
TITLE_BAR_HEIGHT = 370

# (root, component, caption, catalogue length, per-item field stem, pick handler, title)
SHOPS = [("SkinUI", "SkinsUI", tr("SHOP_SKINS"), len(SKINS), "Skin", "Btn_Skin", False),
         ("TeamUI", "TeamsUI", tr("SHOP_OUTFITS"), len(OUTFITS), "Outfit", "Btn_Outfit", True),
         ("BallUI", "BallsUI", tr("SHOP_BALLS"), len(BALLS), "Ball", "Btn_Ball", False)]


def card_place(i):
    column, row = i % COLUMNS, i // COLUMNS
    x = (column - (COLUMNS - 1) / 2) * CARD_STEP
    return rect((0.5, 0.5), (x, TOP_ROW_Y - row * CARD_STEP), (CARD, CARD))


def card(root, i, handler):
    """Item i's button: its background, its picture and its lock."""
    return element(f"Item_{i}", card_place(i), [
        image(CARD_BACKS[0]),
        ("Button", {"onClickTargets": [ref(root)], "onClickMethods": [handler], "onClickArguments": [i]})], [
        element("Picture", rect((0.5, 0.5), (0, 0), (170, 170)), [image(raycast=False)]),
        element("Lock", rect((0.5, 0.5), (0, 0), (110, 110)), [image("lock", raycast=False)], active=False)])


def title_bar(root, caption):
    """Along the top: the coins, the back button under them and the shop's name."""
    return element("TitleBar", rect((0, 1), (0, 0), (0, TITLE_BAR_HEIGHT), (0.5, 1), (1, 1)), [image("panel", BLUE)], [
        coin_panel(),
        icon_button("Back", "back", root, "Btn_Back", rect((0, 1), (40, -190), ICON_BUTTON)),
        label("Title", caption, 76, rect((0.5, 1), (0, -265), (400, 110)))])


def shop(name, component, caption, count, stem, handler, titled):
    root = path(UI, name)
    cards = element("Cards", stretch(), children=[card(root, i, handler) for i in range(count)])
    # Opaque: the level waiting behind would show through the gaps between the cards.
    children = [
        element("Backdrop", stretch(), [image(color=[0.09, 0.11, 0.17, 1.0])]),
        title_bar(root, caption),
        cards,
        wide_button("BtnUnlock", "1000", GREEN, root, "Btn_Unlock", rect((0.5, 0), (0, 260), WIDE_BUTTON),
                    icon="coin", active=False),
        effect("UnlockEffect", rect((0.5, 0.5), (0, 0), (10, 10)), 20, GOLD),
    ]
    if titled:
        # The outfit's name is written by the shop; the language gives it its font.
        title = label("OutfitTitle", "", 72, rect((0.5, 0.5), (0, -330), (800, 110)))
        title["components"].append({"type": "LocalizedText", "fields": {"text": False, "textId": ""}})
        children.insert(-2, title)
    item = path(root, "Cards")
    fields = {
        "m_CoinAmount": ref(path(root, "TitleBar", "CoinPanel", "CoinAmount")),
        f"m_{stem}Buttons": [ref(path(item, f"Item_{i}")) for i in range(count)],
        "m_LockImages": [ref(path(item, f"Item_{i}", "Lock")) for i in range(count)],
        f"m_{stem}Images": [ref(path(item, f"Item_{i}", "Picture")) for i in range(count)],
        "m_ButtonBacks": [texture(n) for n in CARD_BACKS],
        "m_BtnUnlock": ref(path(root, "BtnUnlock")),
        "m_TextPrice": ref(path(root, "BtnUnlock", "Label")),
        "m_UnlockParticle": ref(path(root, "UnlockEffect")),
        "m_Items": ITEMS, "m_DataStorage": STORE}
    if titled:
        fields["m_TeamTitle"] = ref(path(root, "OutfitTitle"))
    return obj(name, [canvas(), (component, fields)], children, active=False)


def shops():
    return [shop(*s) for s in SHOPS]
