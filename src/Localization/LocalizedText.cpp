/*
 * Fills whichever text element sits on the object, through a strategy that hides whether it is a
 * screen text or a 3D mesh. Enabling the component and the language service's registered method
 * both lead to ChangedLanguage, which builds the strategy on first use and then applies the parts
 * the authored flags allow. The strategy is kept between calls, so later switches go straight to
 * the element.
 */
#include "Localization/LocalizedText.h"

#include "Localization/LocalizedTextMesh.h"
#include "Localization/LocalizedUIText.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Text.h"

using Platform::TextAnchor;

// `locaclizedText` is left out, since it points at the element of the original's object. An
// authored field added to the class must be added here too, or copies get its default.
LocalizedText::LocalizedText(const LocalizedText& other)
    : Component(other),
      text(other.text),
      textId(other.textId),
      font(other.font),
      alignment(other.alignment),
      languageFontSizes(other.languageFontSizes) {}

void LocalizedText::RegisterMethods(Platform::MethodTable<LocalizedText>& table) {
    table.Add(Platform::LocalizationService::ChangedLanguageMethod, &LocalizedText::ChangedLanguageByNumber);
}

void LocalizedText::Read(Platform::Authored& a) {
    a("text", text);
    a("textId", textId);
    a("font", font);
    a("alignment", alignment);
    a("languageFontSizes", languageFontSizes);
}

void LocalizedText::OnEnable() { ChangedLanguage(GetEngine().Localization().CurrentLanguage()); }

void LocalizedText::SetLocalizedText() {
    // Both kinds are tried and the later assignment wins. With neither, the strategy stays null,
    // which ChangedLanguage checks for.
    if (auto* screenText = GetComponent<Platform::Text>())
        locaclizedText = std::make_unique<LocalizedUIText>(*screenText);
    if (auto* mesh = GetComponent<Platform::TextMesh>()) locaclizedText = std::make_unique<LocalizedTextMesh>(*mesh);
}

// Applying it twice changes nothing more: UpperLeft under "RTL" gives UpperRight, which "RTL" then
// keeps. Centre anchors match no case and are returned as they are.
TextAnchor LocalizedText::MirroredAnchor(TextAnchor anchor, std::string_view direction) {
    if (direction == "LTR") {
        if (anchor == TextAnchor::UpperRight) return TextAnchor::UpperLeft;
        if (anchor == TextAnchor::MiddleRight) return TextAnchor::MiddleLeft;
        if (anchor == TextAnchor::LowerRight) return TextAnchor::LowerLeft;
    } else if (direction == "RTL") {
        if (anchor == TextAnchor::UpperLeft) return TextAnchor::UpperRight;
        if (anchor == TextAnchor::MiddleLeft) return TextAnchor::MiddleRight;
        if (anchor == TextAnchor::LowerLeft) return TextAnchor::LowerRight;
    }
    return anchor;
}

void LocalizedText::ChangedLanguage(Platform::LanguageCode code) {
    if (!locaclizedText) SetLocalizedText();
    if (!locaclizedText) {
        if (GetEngine().GetLog().FirstReport(this, "LocalizedText"))
            GetEngine().GetLog().Error("Localization",
                                       "LocalizedText on \"" + Object().Name() + "\": the object has no text to fill");
        return;
    }
    const Platform::LocalizationService& languages = GetEngine().Localization();
    if (text) locaclizedText->SetText(languages.GetText(textId));
    // An asset that is missing or not a font leaves the element's present font in place.
    if (font)
        if (auto* languageFont =
                dynamic_cast<Platform::Font*>(languages.GetAsset(Platform::LocalizationService::FontAsset)))
            locaclizedText->SetFont(languageFont);
    // The first entry for the language wins; without one the size is not touched.
    for (const LanguageFontSize& size : languageFontSizes) {
        if (size.languageCode != code) continue;
        locaclizedText->SetFontSize(size.fontsize);
        break;
    }
    if (alignment) {
        const TextAnchor authored = locaclizedText->GetAlignment();
        const TextAnchor mirrored = MirroredAnchor(authored, languages.GetText(LANGUAGE_ALLIGNMENT));
        if (mirrored != authored) locaclizedText->SetAlignment(mirrored);
    }
}
