/*
 * Runs the start menu: each frame it sets the logo for the current language and checks the back
 * key, while the buttons open other screens, switch the language or open the store page. The level
 * grid replaces the menu, whereas the rate question is switched on with the menu left active,
 * which is why the back key is handled here for both.
 */
#include "UI/StartUI.h"

#include "Data/StoreLinks.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Image.h"
#include "UI/RateQuestionUI.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

using Platform::LanguageCode;

void StartUI::RegisterMethods(Platform::MethodTable<StartUI>& methods) {
    methods.Add("Btn_LevelsUI", &StartUI::Btn_LevelsUI);
    methods.Add("BtnExit", &StartUI::BtnExit);
    methods.Add("BtnChangeLanguage", &StartUI::BtnChangeLanguage);
    methods.Add("BtnPossibleTheft", &StartUI::BtnPossibleTheft);
}

void StartUI::Read(Platform::Authored& a) {
    a("RateQuestionUI", RateQuestionUI);
    a("m_FlagIcons", m_FlagIcons);
    a("m_Logos", m_Logos);
    a("m_Flag", m_Flag);
    a("m_LogoImage", m_LogoImage);
    a("m_Links", m_Links);
}

void StartUI::OnUpdate() {
    // Setting the logo every frame lets it follow a language switch without BtnChangeLanguage
    // having to touch it.
    ShowLogo();
    if (GetEngine().GetInput().KeyDown(Platform::Key::Escape)) OnBackKey();
}

void StartUI::ShowLogo() {
    const std::size_t index = GetEngine().Localization().CurrentLanguage() == LanguageCode::FA ? 0 : 1;
    if (!m_LogoImage || index >= m_Logos.size())
        return Platform::ReportBadField(*this, TypeName, "m_Logos", "needs two pictures and m_LogoImage; no logo");
    m_LogoImage->m_Sprite = m_Logos[index];
}

// Called only from the language toggle, so until the first switch the flag keeps the picture it
// came with.
void StartUI::ShowFlag(std::size_t index) {
    if (!m_Flag || index >= m_FlagIcons.size())
        return Platform::ReportBadField(*this, TypeName, "m_FlagIcons", "needs two pictures and m_Flag; flag kept");
    m_Flag->m_Sprite = m_FlagIcons[index];
}

// The question sits over the menu, so the menu's back key answers for both.
void StartUI::OnBackKey() {
    if (!RateQuestionUI || !RateQuestionUI->ActiveSelf()) return BtnExit();
    // The UI:: is needed because the member RateQuestionUI hides the class of the same name inside
    // StartUI.
    if (auto* question = RateQuestionUI->GetComponent<UI::RateQuestionUI>()) question->BtnBack();
}

void StartUI::Btn_LevelsUI() {
    if (UIControl* ui = UIControl::Current(); ui && ui->m_LevelsUI) ui->m_LevelsUI->SetActive(true);
    Object().SetActive(false);
}

void StartUI::BtnExit() {
    if (!RateQuestionUI) return Platform::ReportBadField(*this, TypeName, "RateQuestionUI", "is not set; no question");
    RateQuestionUI->SetActive(true);
}

void StartUI::BtnChangeLanguage() {
    Platform::LocalizationService& languages = GetEngine().Localization();
    const LanguageCode current = languages.CurrentLanguage();
    // The language is read once, before any switch, so one press makes one change. A language
    // other than these two is left alone, and so is the flag.
    if (current == LanguageCode::EN) {
        languages.SwitchLanguage(LanguageCode::FA);
        ShowFlag(0);
    } else if (current == LanguageCode::FA) {
        languages.SwitchLanguage(LanguageCode::EN);
        ShowFlag(1);
    }
}

void StartUI::BtnPossibleTheft() {
    if (!m_Links) return Platform::ReportBadField(*this, TypeName, "m_Links", "is not set; no store page to open");
    GetEngine().App().OpenUrl(m_Links->m_StorePage);
}

}  // namespace Dunro::Brindle::UI
