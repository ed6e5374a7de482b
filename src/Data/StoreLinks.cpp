/*
 * Binds the two page settings to their names in the authored data.
 */
#include "Data/StoreLinks.h"

#include "Platform/Content/Authored.h"

namespace Dunro::Brindle::Data {

void StoreLinks::Read(Platform::Authored& a) {
    a("m_StorePage", m_StorePage);
    a("m_RatingPage", m_RatingPage);
}

}  // namespace Dunro::Brindle::Data
