#pragma once
// Cycles through its list of languages, shows the current one's flag and
// name, and keeps the choice under "CURRENT_LANGUAGE". At its start it
// applies that stored choice (or the first language of its list), so in a
// scene that holds a switcher its choice wins over the service's record.

#include <string>
#include <vector>

#include "Localization/LanguageData.h"
#include "Platform/Core/ComponentType.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

class LanguageSwitcher : public Platform::Component {
public:
    static constexpr const char* TypeName = "LanguageSwitcher";
    static constexpr const char* CurrentLanguageKey = "CURRENT_LANGUAGE";

    static void RegisterMethods(Platform::MethodTable<LanguageSwitcher>& table);
    void Read(Platform::Authored& a) override;

    void LoadLanguage();
    void SelectNextLanguage();
    // False, with the message logged, when a preview is not set.
    bool DisplayLanguageFlag(Platform::Texture* flag, const std::string& name);

    std::vector<LanguageData> languageInfos;
    Platform::Image* languageFlagPreview = nullptr;
    Platform::Text* languageNamePreview = nullptr;

protected:
    void OnStart() override { LoadLanguage(); }

private:
    // The first entry for the service's current language, or null.
    const LanguageData* CurrentEntry() const;
    void Fail(const std::string& message) const;
};
