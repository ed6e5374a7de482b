/*
 * Ties the three settings fields to the key names the data asset uses for them.
 */
#include "Platform/Services/LocalizationSettings.h"

#include "Platform/Content/Authored.h"

namespace Platform {

void LocalizationSettings::Read(Authored& a) {
    a("languages", m_Languages);
    a("useDeviceLanguage", m_UseDeviceLanguage);
    a("defaultLanguage", m_DefaultLanguage);
}

}  // namespace Platform
