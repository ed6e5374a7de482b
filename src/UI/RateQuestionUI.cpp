/*
 * Answers the buttons of the leave question through the names registered here. Opening the rating
 * page leaves the question up, exit ends the run through the engine's App, and back brings the
 * start menu forward and then switches this object off.
 */
#include "UI/RateQuestionUI.h"

#include "Audio/SoundGallery.h"
#include "Data/StoreLinks.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Button.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

void RateQuestionUI::RegisterMethods(Platform::MethodTable<RateQuestionUI>& methods) {
    methods.Add("BtnRate", &RateQuestionUI::BtnRate);
    methods.Add("BtnExit", &RateQuestionUI::BtnExit);
    methods.Add("BtnBack", &RateQuestionUI::BtnBack);
}

void RateQuestionUI::Read(Platform::Authored& a) {
    a("m_Rate", m_Rate);
    a("m_Exit", m_Exit);
    a("m_Links", m_Links);
}

void RateQuestionUI::BtnRate() {
    if (!m_Links) return Platform::ReportBadField(*this, TypeName, "m_Links", "is not set; no rating page to open");
    GetEngine().App().OpenUrl(m_Links->m_RatingPage);
}

// The run ends after this frame and writes the preferences, as a closed window does.
void RateQuestionUI::BtnExit() { GetEngine().App().Quit(); }

void RateQuestionUI::BtnBack() {
    // Without a current UIControl, or without a start menu on it, the question still closes.
    if (UIControl* ui = UIControl::Current(); ui && ui->m_StartUI) ui->m_StartUI->SetActive(true);
    SoundGallery::PlaySound("Click");
    Object().SetActive(false);
}

}  // namespace Dunro::Brindle::UI
