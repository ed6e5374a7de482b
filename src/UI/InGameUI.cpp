/*
 * Keeps the in-level display current by asking its sources each frame, so nothing has to tell it
 * of a change. One half of the update reads the progress store and the runner, the other the touch
 * control that drives the joystick. The buttons lead out of the level: back loads the menu scene,
 * restart goes through UIControl, and skip asks for a rewarded video whose callback finishes the
 * level.
 */
#include "UI/InGameUI.h"

#include "Ads/RewardedVideo.h"
#include "Ads/ZefaMainControl.h"
#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Gameplay/TouchControl.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/SaturatingAdd.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ScreenText.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

using Gameplay::GameControl;

void InGameUI::RegisterMethods(Platform::MethodTable<InGameUI>& methods) {
    methods.Add("BtnBack", &InGameUI::BtnBack);
    methods.Add("BtnSkip", &InGameUI::BtnSkip);
    methods.Add("BtnRestart", &InGameUI::BtnRestart);
    methods.Add("HideNetworkErrorDelayed", &InGameUI::HideNetworkErrorDelayed);
}

void InGameUI::Read(Platform::Authored& a) {
    a("m_Back", m_Back);
    a("m_Skip", m_Skip);
    a("m_CupSprites", m_CupSprites);
    a("m_GoldBars", m_GoldBars);
    a("m_Hearts", m_Hearts);
    a("m_CoinAmount", m_CoinAmount);
    a("m_Level", m_Level);
    a("JoystickBaseCanvas", JoystickBaseCanvas);
    a("JoystickBack", JoystickBack);
    a("JoystickFront", JoystickFront);
    a("m_ShootHint", m_ShootHint);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

void InGameUI::OnStart() {
    RequestAd();
    if (m_Back) m_Back->onClick.AddListener([this] { BtnBack(); });
    if (m_Skip) m_Skip->onClick.AddListener([this] { BtnSkip(); });
    if (m_ShootHint) m_ShootHint->SetActive(false);
    // Drawn in the frame it is shown, before its first step.
    ShowProgress();
}

// The callbacks given to RewardedVideo capture this object, so they must be dropped before it is
// gone.
void InGameUI::OnDestroy() { RewardedVideo::Forget(*this); }

void InGameUI::OnUpdate() {
    ShowProgress();
    const TouchControl* touch = TouchControl::CurrentTouchControl();
    // Without a touch control the joystick shrinks as if no finger were down, and its parts are
    // placed at zero.
    ScaleJoystick(touch && touch->IsTouching());
    PlaceJoystick(touch ? touch->InitPosition() : Platform::Vec3{0.0f},
                  touch ? touch->CurrentPosition() : Platform::Vec3{0.0f});
}

void InGameUI::ShowProgress() {
    if (HasProgress()) {
        ShowLevel();
        ShowCoins();
        ShowGoldBars();
    }
    // Outside the check because the hearts come from the runner and need no store.
    ShowHearts();
}

bool InGameUI::HasProgress() {
    if (m_DataStorage) return true;
    Platform::ReportBadField(*this, TypeName, "m_DataStorage", "is not set; the display shows nothing");
    return false;
}

void InGameUI::ShowLevel() {
    // The stored number counts from 0, the label from 1: a stored 4 is shown as 5.
    SetLevelLabel(m_Level, m_DataStorage->LevelNumber + 1, GetEngine().Localization().CurrentLanguage());
}

// The banked coins and those picked up in this level.
void InGameUI::ShowCoins() {
    // The sum stops at the largest value instead of wrapping round.
    SetNumber(m_CoinAmount, Platform::Math::SaturatingAdd(m_DataStorage->Coin, m_DataStorage->LevelCoin));
}

void InGameUI::ShowGoldBars() {
    for (std::size_t i = 0; i < m_GoldBars.size(); ++i) {
        Platform::Image* slot = m_GoldBars[i];
        if (!slot) continue;
        // With two bars held, slots 0 and 1 are filled and enlarged and slot 2 is dimmed. An unset
        // slot still uses up its index, and a count above the number of slots fills them all.
        const bool held = static_cast<int>(i) < m_DataStorage->GoldBar;
        slot->SetColor(held ? Filled : Empty);
        slot->GetTransform().SetLocalScale(Platform::Vec3{held ? HeldGoldBarScale : 1.0f});
    }
}

void InGameUI::ShowHearts() {
    const Gameplay::Player* runner = Gameplay::Player::CurrentPlayer();
    // Without a runner the hearts keep the colours they had.
    if (!runner) return;
    for (std::size_t i = 0; i < m_Hearts.size(); ++i)
        if (Platform::Image* heart = m_Hearts[i])
            heart->SetColor(static_cast<int>(i) < runner->m_PlayerLife ? Filled : Empty);
}

void InGameUI::ScaleJoystick(bool touching) {
    const Platform::Vec3 target{touching ? 1.0f : 0.0f};
    // Each frame covers a share of the remaining way: at 0.02 s a frame t is 0.2, and the scale
    // grows from 0 to 0.2, 0.36, 0.488. Frames of 0.1 s or longer give t = 1 and land on the
    // target; without the clamp, longer ones would overshoot it.
    const float t = Platform::Math::Clamp01(GetEngine().GetTime().DeltaTime() * JoystickScaleSpeed);
    for (Platform::RectTransform* part : {JoystickFront, JoystickBack}) {
        if (!part) continue;
        Platform::Transform& transform = part->GetTransform();
        transform.SetLocalScale(Platform::Math::Lerp(transform.LocalScale(), target, t));
    }
}

// Written every frame, also while no finger is down.
void InGameUI::PlaceJoystick(Platform::Vec3 initPosition, Platform::Vec3 currentPosition) {
    // OnJoystickCanvas reads this area unchecked, so this test has to come first.
    if (!JoystickBaseCanvas) return;
    // The back stays where the touch began while the front follows the finger.
    if (JoystickBack) JoystickBack->m_AnchoredPosition = OnJoystickCanvas(initPosition);
    if (JoystickFront) JoystickFront->m_AnchoredPosition = OnJoystickCanvas(currentPosition);
}

// Screen pixels to the joystick area's units, measured from its lower left.
Platform::Vec2 InGameUI::OnJoystickCanvas(Platform::Vec3 screenPosition) const {
    const Platform::Input& input = GetEngine().GetInput();
    const Platform::Vec2 area = JoystickBaseCanvas->Size();
    // On a screen 1080 pixels wide with an area 800 units wide, x = 540 gives 0.5 * 800 = 400.
    return Platform::Vec2{screenPosition.x / static_cast<float>(input.ScreenWidth()) * area.x,
                          screenPosition.y / static_cast<float>(input.ScreenHeight()) * area.y};
}

// The hint starts hidden, as OnStart switches it off.
void InGameUI::ShowShootHint() {
    if (m_ShootHint) m_ShootHint->SetActive(true);
}

void InGameUI::HideShootHint() {
    if (m_ShootHint) m_ShootHint->SetActive(false);
}

void InGameUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    // The ad is asked for before the scene load; with no ad control the menu is loaded all the
    // same.
    if (ZefaMainControl* ads = ZefaMainControl::MainZefaControl()) ads->ShowIntersetial();
    GetEngine().Scenes().LoadScene(UIControl::MenuScene);
}

void InGameUI::BtnSkip() {
    SoundGallery::PlaySound("Click");
    // SeenVideo1 is only handed over here; the level is finished when RewardedVideo calls it.
    RewardedVideo::Request(*this, m_DataStorage, [this] { SeenVideo1(); });
}

void InGameUI::BtnRestart() {
    SoundGallery::PlaySound("Click");
    UIControl::TransitionOutAndRestartLevel();
}

// The skipped level counts as won.
void InGameUI::SeenVideo1() {
    // With no game control present the call has no effect.
    if (GameControl* flow = GameControl::Current()) flow->FinishLevel();
}

void InGameUI::RequestAd() {
    // Hands over the same callback as BtnSkip, so a video asked for by either way ends in
    // SeenVideo1.
    RewardedVideo::RequestAd(*this, [this] { SeenVideo1(); });
}

// A member function around the static call, because the method table holds members of this class.
void InGameUI::HideNetworkErrorDelayed() { RewardedVideo::HideNetworkError(); }

}  // namespace Dunro::Brindle::UI
