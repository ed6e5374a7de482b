#pragma once
// A font size for one language, authored in a localized text's list.

#include "Platform/Content/Authored.h"
#include "Platform/Services/LanguageCode.h"

struct LanguageFontSize {
    Platform::LanguageCode languageCode = Platform::LanguageCode::None;
    int fontsize = 0;

    void Read(Platform::Authored& a) {
        Platform::ReadLanguageCode(a, "languageCode", languageCode);
        a("fontsize", fontsize);
    }
};
