#pragma once
// Fills the text element on its object from the current language: the
// table's text for `textId`, the language's font, a per-language font size,
// and the horizontal alignment mirrored toward the language's side. It does
// so each time it is enabled and at every language switch while active, so
// a text hidden during a switch catches up when it is shown.

#include <memory>
#include <string>
#include <vector>

#include "Localization/LanguageFontSize.h"
#include "Localization/LocalizationStrategy.h"
#include "Platform/Core/ComponentType.h"

class LocalizedText : public Platform::Component {
public:
    static constexpr const char* TypeName = "LocalizedText";
    static constexpr const char* LANGUAGE_ALLIGNMENT = "LANGUAGE_ALLIGNMENT";

    LocalizedText() = default;
    // A copy has the authored values; it makes its own strategy over its own element.
    LocalizedText(const LocalizedText& other);
    LocalizedText& operator=(const LocalizedText&) = delete;

    static void RegisterMethods(Platform::MethodTable<LocalizedText>& table);
    void Read(Platform::Authored& a) override;

    // Applies text, font, font size and alignment; only the size follows `code`.
    void ChangedLanguage(Platform::LanguageCode code);
    // The strategy over this object's text element: a text mesh when there is one.
    void SetLocalizedText();

    // The anchor a text authored at `anchor` takes under the direction text
    // `direction` ("LTR" or "RTL"); any other anchor or text keeps it.
    static Platform::TextAnchor MirroredAnchor(Platform::TextAnchor anchor, std::string_view direction);

    bool text = true;
    std::string textId;
    bool font = true;
    bool alignment = true;
    std::vector<LanguageFontSize> languageFontSizes;

protected:
    void OnEnable() override;

private:
    void ChangedLanguageByNumber(int code) { ChangedLanguage(static_cast<Platform::LanguageCode>(code)); }

    std::unique_ptr<LocalizationStrategy> locaclizedText;
};
