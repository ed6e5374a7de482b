/*
 * Fills the level's theme from its authored content.
 */
#include "Gameplay/Level.h"

#include "Platform/Content/Authored.h"

namespace Dunro::Brindle::Gameplay {

void Level::Read(Platform::Authored& a) { a("m_LevelTheme", m_LevelTheme); }

}  // namespace Dunro::Brindle::Gameplay
