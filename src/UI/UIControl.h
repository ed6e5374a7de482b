#pragma once
// The hub of a scene's screens: the root object of every screen, the
// full-screen transition before a reload and the no-network message. A
// screen is shown by activating its root and hidden by deactivating it.

#include "Platform/Core/Component.h"

namespace Platform {
class Animator;
class GameObject;
}  // namespace Platform

namespace Dunro::Brindle::UI {

class UIControl : public Platform::Component {
public:
    static constexpr const char* TypeName = "UIControl";
    // Where the game scene's back and exit buttons lead.
    static constexpr const char* MenuScene = "StartMenu";

    static UIControl* Current() { return m_Current; }
    static void RegisterMethods(Platform::MethodTable<UIControl>& methods);

    void Read(Platform::Authored& a) override;

    void TransitionIn();
    void TransitionOut();
    void Show_NoInternetMessage();
    void HideNetworkErrorDelayed();
    // What every "play on" button does: the transition out, then the level
    // flow's restart, which reloads the game scene 1 second later.
    static void TransitionOutAndRestartLevel();

    Platform::GameObject* m_InGameUI = nullptr;
    Platform::GameObject* m_StartUI = nullptr;
    Platform::GameObject* m_LevelsUI = nullptr;
    Platform::GameObject* m_LevelStartUI = nullptr;
    Platform::GameObject* m_LoseUI = nullptr;
    Platform::GameObject* m_WinUI = nullptr;
    Platform::GameObject* m_RewardUnlockUI = nullptr;
    Platform::GameObject* m_SkinUI = nullptr;
    Platform::GameObject* m_TeamUI = nullptr;
    Platform::GameObject* m_BallUI = nullptr;
    Platform::GameObject* m_NoNetworkUI = nullptr;
    Platform::GameObject* m_RandomRewardUI = nullptr;
    Platform::GameObject* m_LoadingUI = nullptr;
    // The camera object every screen canvas of the scene is drawn through.
    Platform::GameObject* m_EventCamera = nullptr;
    Platform::Animator* m_TransitionAnimator = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void DrawCanvasesThroughEventCamera();

    // The cover is coming up for a reload, or is up.
    bool m_TransitioningOut = false;

    static inline UIControl* m_Current = nullptr;
};

}  // namespace Dunro::Brindle::UI
