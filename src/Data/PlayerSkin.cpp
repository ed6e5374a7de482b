/*
 * Binds a runner skin's two titles, price, template, icon and unlocked flag to their names in the
 * authored data.
 */
#include "Data/PlayerSkin.h"

#include "Platform/Content/Authored.h"
#include "Platform/Render/Texture.h"

namespace Dunro::Brindle::Data {

void PlayerSkin::Read(Platform::Authored& a) {
    a("m_TitleFarsi", m_TitleFarsi);
    a("m_TitleEnglish", m_TitleEnglish);
    a("m_Price", m_Price);
    a("m_Template", m_Template);
    a("m_Icon", m_Icon);
    a("m_Unlocked", m_Unlocked);
}

}  // namespace Dunro::Brindle::Data
