/*
 * Fills the grid once, in OnStart, by copying a template button ButtonCount times, and afterwards
 * only watches for the way back. Each copy's Btn_Level is told which level it stands for. The back
 * button and the Escape key share BtnBack, which swaps this screen for the start menu.
 */
#include "UI/LevelsUI.h"

#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/RectTransform.h"
#include "UI/Btn_Level.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

void LevelsUI::RegisterMethods(Platform::MethodTable<LevelsUI>& methods) { methods.Add("BtnBack", &LevelsUI::BtnBack); }

void LevelsUI::Read(Platform::Authored& a) {
    a("BtnParent", BtnParent);
    a("BtnGlow1", BtnGlow1);
    a("LevelBtnTemplate1", LevelBtnTemplate1);
    a("m_Contents", m_Contents);
    a("m_DataStorage", m_DataStorage);
}

void LevelsUI::OnStart() { MakeButtons(); }

void LevelsUI::MakeButtons() {
    if (!BtnParent || !LevelBtnTemplate1)
        return Platform::ReportBadField(*this, TypeName, BtnParent ? "LevelBtnTemplate1" : "BtnParent",
                                        "is not set; the grid has no buttons");
    Platform::Transform& parent = BtnParent->GetTransform();
    // Makes room for the children already there plus the new ones: with one child present, 71.
    parent.ReserveChildren(parent.Children().size() + ButtonCount);
    for (int i = 0; i < ButtonCount; ++i) {
        Platform::GameObject& copy = GetEngine().Instantiate(*LevelBtnTemplate1, &parent);
        // Counts from 0, so the buttons carry 0 to 69.
        if (auto* button = copy.GetComponent<Btn_Level>()) button->LevelNum = i;
        if (auto* rect = copy.GetComponent<Platform::RectTransform>()) rect->m_AnchoredPosition = Platform::Vec2{0.0f};
    }
}

// Under the loading screen the grid waits for the game scene: nothing to go back to.
void LevelsUI::OnUpdate() {
    const UIControl* ui = UIControl::Current();
    // A missing UIControl or loading screen counts as not loading, so Escape still works then.
    const bool loading = ui && ui->m_LoadingUI && ui->m_LoadingUI->ActiveSelf();
    if (!loading && GetEngine().GetInput().KeyDown(Platform::Key::Escape)) BtnBack();
}

void LevelsUI::BtnBack() {
    // Without a start menu this screen still closes.
    if (UIControl* ui = UIControl::Current(); ui && ui->m_StartUI) ui->m_StartUI->SetActive(true);
    SoundGallery::PlaySound("Click");
    Object().SetActive(false);
}

}  // namespace Dunro::Brindle::UI
