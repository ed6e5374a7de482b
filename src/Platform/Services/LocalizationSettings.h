#pragma once
// How the localization service chooses its language: which languages have
// tables (in order; the first is taken when nothing else can be), whether a
// first start follows the device's language, and the language to use when
// it does not. A content data asset, "data/LocalizationSettings".

#include <string>
#include <vector>

#include "Platform/Content/Asset.h"

namespace Platform {

class LocalizationSettings : public Asset {
public:
    static constexpr const char* TypeName = "LocalizationSettings";

    void Read(Authored& a) override;

    // Codes as text ("EN", "FA"); each has its table at localization/<code>.json.
    std::vector<std::string> m_Languages{"EN", "FA"};
    bool m_UseDeviceLanguage = true;
    std::string m_DefaultLanguage = "EN";
};

}  // namespace Platform
