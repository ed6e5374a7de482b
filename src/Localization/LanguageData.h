#pragma once
// One language a switcher cycles through: its code, its name as shown to the
// player, and its flag.

#include <string>

#include "Platform/Content/Authored.h"
#include "Platform/Render/Texture.h"
#include "Platform/Services/LanguageCode.h"

struct LanguageData {
    Platform::LanguageCode code = Platform::LanguageCode::None;
    std::string name;
    Platform::Texture* flag = nullptr;

    void Read(Platform::Authored& a) {
        Platform::ReadLanguageCode(a, "code", code);
        a("name", name);
        a("flag", flag);
    }
};
