#include "UI/UIControl.h"

#include <vector>

#include "Gameplay/GameControl.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Canvas.h"

namespace Dunro::Brindle::UI {

void UIControl::RegisterMethods(Platform::MethodTable<UIControl>& methods) {
    methods.Add("HideNetworkErrorDelayed", &UIControl::HideNetworkErrorDelayed);
    methods.Add("TransitionIn", &UIControl::TransitionIn);
    methods.Add("TransitionOut", &UIControl::TransitionOut);
    methods.Add("Show_NoInternetMessage", &UIControl::Show_NoInternetMessage);
}

void UIControl::Read(Platform::Authored& a) {
    a("m_InGameUI", m_InGameUI);
    a("m_StartUI", m_StartUI);
    a("m_LevelsUI", m_LevelsUI);
    a("m_LevelStartUI", m_LevelStartUI);
    a("m_LoseUI", m_LoseUI);
    a("m_WinUI", m_WinUI);
    a("m_RewardUnlockUI", m_RewardUnlockUI);
    a("m_SkinUI", m_SkinUI);
    a("m_TeamUI", m_TeamUI);
    a("m_BallUI", m_BallUI);
    a("m_NoNetworkUI", m_NoNetworkUI);
    a("m_RandomRewardUI", m_RandomRewardUI);
    a("m_LoadingUI", m_LoadingUI);
    a("m_EventCamera", m_EventCamera);
    a("m_TransitionAnimator", m_TransitionAnimator);
}

void UIControl::OnCreate() { m_Current = this; }

void UIControl::OnDestroy() {
    if (m_Current == this) m_Current = nullptr;
}

void UIControl::OnStart() {
    DrawCanvasesThroughEventCamera();
    if (m_TransitionAnimator) m_TransitionAnimator->Object().SetActive(true);
}

// Every screen canvas below the controller, hidden ones too, is drawn
// through the event camera and takes its touches through it.
void UIControl::DrawCanvasesThroughEventCamera() {
    std::vector<Platform::Canvas*> canvases;
    Object().GetComponentsInChildren(canvases, true);
    for (Platform::Canvas* canvas : canvases) canvas->m_Camera = m_EventCamera;
}

void UIControl::TransitionIn() {
    m_TransitioningOut = false;
    if (m_TransitionAnimator) m_TransitionAnimator->SetTrigger("TransitionIn");
}

// A second tap on restart while the cover comes up leaves it coming: started
// again, it would be almost clear when the reload, due from the first tap, comes.
void UIControl::TransitionOut() {
    if (m_TransitioningOut) return;
    m_TransitioningOut = true;
    if (m_TransitionAnimator) m_TransitionAnimator->SetTrigger("TransitionOut");
}

void UIControl::Show_NoInternetMessage() {
    if (m_NoNetworkUI) m_NoNetworkUI->SetActive(true);
    Invoke("HideNetworkErrorDelayed", 3.0f);
}

void UIControl::HideNetworkErrorDelayed() {
    if (m_NoNetworkUI) m_NoNetworkUI->SetActive(false);
}

void UIControl::TransitionOutAndRestartLevel() {
    if (UIControl* ui = Current()) ui->TransitionOut();
    if (Gameplay::GameControl* flow = Gameplay::GameControl::Current()) flow->RestartLevel();
}

}  // namespace Dunro::Brindle::UI
