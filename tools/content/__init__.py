"""The content generator's modules, one per area of the game: common helpers,
the item catalogue, sounds, the levels, the screens and the game scene."""
