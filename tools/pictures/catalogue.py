"""Which painter draws which picture, by the texture's name under
content/textures. Pictures the screens tint by their image's colour come
from frames (white and greys only); the rest carry their own colours."""

from pictures import cards, figures, frames, icons, logo, menu, pickups, prizes

PAINTERS = {
    # Tinted by the screens.
    "ui/panel": frames.panel,
    "ui/button_green": frames.button,
    "ui/button_blue": frames.button,
    "ui/joystick_ring": frames.joystick_ring,
    "ui/joystick_knob": frames.joystick_knob,
    # Icon buttons and the signs on buttons.
    "ui/back": icons.back,
    "ui/restart": icons.restart,
    "ui/exit": icons.exit_sign,
    "ui/settings": icons.settings,
    "ui/sound_on": icons.sound_on,
    "ui/sound_off": icons.sound_off,
    "ui/video": icons.video,
    "ui/hand_tap": icons.hand_tap,
    # The display during play.
    "ui/coin": pickups.coin,
    "ui/heart": pickups.heart,
    "ui/gold_bar": pickups.gold_bar,
    # Prizes, offers and results.
    "ui/cup_bronze": prizes.cup_bronze,
    "ui/cup_silver": prizes.cup_silver,
    "ui/cup_gold": prizes.cup_gold,
    "ui/box_closed": prizes.box_closed,
    "ui/gift": prizes.gift,
    "ui/power_invincible": prizes.power_invincible,
    "ui/power_double_coin": prizes.power_double_coin,
    "ui/power_coins": prizes.power_coins,
    "ui/power_gold_bar": prizes.power_gold_bar,
    "ui/runner_down": figures.runner_down,
    # The splash and the start menu.
    "ui/logo": logo.logo,
    "ui/light_rays": logo.light_rays,
    # The shops' item cards.
    "ui/card": cards.card,
    "ui/card_chosen": cards.card_chosen,
    # The menu scene.
    "ui/logo_fa": menu.logo_fa,
    "ui/flag_en": menu.flag_en,
    "ui/flag_fa": menu.flag_fa,
    "ui/store": menu.store,
    "ui/play": menu.play,
    "ui/level_unlocked": menu.level_unlocked,
    "ui/level_locked": menu.level_locked,
    "ui/level_next": menu.level_next,
    # Ready for the menus and shops: drawn as soon as content declares them.
    "ui/music_on": icons.music_on,
    "ui/music_off": icons.music_off,
    "ui/key": pickups.key,
    "ui/lock": pickups.lock,
}
PAINTERS.update({f"ui/reward_coins_{amount}_{language}": prizes.reward_coins(amount, language)
                 for amount in (10, 20, 30) for language in ("en", "fa")})
