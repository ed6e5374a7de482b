/*
 * Hands the authored fields of an outfit to the reader under their fixed names, with the title in
 * two languages.
 */
#include "Data/Outfit.h"

#include "Platform/Content/Authored.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Texture.h"

namespace Dunro::Brindle::Data {

void Outfit::Read(Platform::Authored& a) {
    a("m_TitleFarsi", m_TitleFarsi);
    a("m_TitleEnglish", m_TitleEnglish);
    a("m_Price", m_Price);
    a("m_Material", m_Material);
    a("m_Icon", m_Icon);
    a("m_Unlocked", m_Unlocked);
}

}  // namespace Dunro::Brindle::Data
