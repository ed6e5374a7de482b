/*
 * Offers a shop ball's title, price, template, icon and unlocked flag to the authored data under
 * fixed names.
 */
#include "Data/Ball.h"

#include "Platform/Content/Authored.h"
#include "Platform/Render/Texture.h"

namespace Dunro::Brindle::Data {

void Ball::Read(Platform::Authored& a) {
    a("m_Title", m_Title);
    a("m_Price", m_Price);
    a("m_Template", m_Template);
    a("m_Icon", m_Icon);
    a("m_Unlocked", m_Unlocked);
}

}  // namespace Dunro::Brindle::Data
