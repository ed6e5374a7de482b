/*
 * Shows the saved level number, coins and chosen items before play, and waits for the gesture that
 * starts the level. The values live in m_DataStorage, which OnUpdate reads afresh each frame; the
 * mute picture is the exception and is redrawn only by OnStart and BtnMute. Screens change by
 * switching UIControl's objects on and off. The bonus power is granted through GameControl, at
 * once or from a video callback. Those callbacks capture this object, so OnDestroy must have
 * RewardedVideo forget it.
 */
#include "UI/LevelStartUI.h"

#include <string>

#include "Ads/RewardedVideo.h"
#include "Ads/ZefaMainControl.h"
#include "Audio/MusicPlayer.h"
#include "Audio/SoundGallery.h"
#include "Data/Ball.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Gameplay/GameControl.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "UI/ScreenText.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

using Gameplay::GameControl;

namespace {
// Positions in m_Sound, so the content must list the sound-on picture first and the muted one
// second.
constexpr std::size_t SoundOn = 0;
constexpr std::size_t SoundMuted = 1;
}  // namespace

// The strings are the names these handlers are looked up by, so they must stay as they are when a
// C++ method is renamed.
void LevelStartUI::RegisterMethods(Platform::MethodTable<LevelStartUI>& methods) {
    methods.Add("BtnSettings", &LevelStartUI::BtnSettings);
    methods.Add("BtnMute", &LevelStartUI::BtnMute);
    methods.Add("Btn_Skins", &LevelStartUI::Btn_Skins);
    methods.Add("Btn_Outfits", &LevelStartUI::Btn_Outfits);
    methods.Add("Btn_Balls", &LevelStartUI::Btn_Balls);
    methods.Add("Btn_Exit", &LevelStartUI::Btn_Exit);
    methods.Add("Btn_Random_Video", &LevelStartUI::Btn_Random_Video);
    methods.Add("HideNetworkErrorDelayed", &LevelStartUI::HideNetworkErrorDelayed);
}

void LevelStartUI::Read(Platform::Authored& a) {
    a("m_Sound", m_Sound);
    a("m_CoinAmount", m_CoinAmount);
    a("m_Level", m_Level);
    a("m_Settings", m_Settings);
    a("m_Mute", m_Mute);
    a("m_MuteImage", m_MuteImage);
    a("m_PowerButtons", m_PowerButtons);
    a("m_SkinImage", m_SkinImage);
    a("m_OutfitImage", m_OutfitImage);
    a("m_BallImage", m_BallImage);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

// Hiding comes first, so a bad number leaves no offer on the screen: with four buttons, 4 or -1
// hides them all and logs an error.
void LevelStartUI::SetPowerButton(int powerNumber) {
    HidePowerButtons();
    if (powerNumber < 0 || static_cast<std::size_t>(powerNumber) >= m_PowerButtons.size()) {
        GetEngine().GetLog().ErrorOnce("UI", "LevelStartUI has no power button " + std::to_string(powerNumber));
        return;
    }
    if (Platform::GameObject* button = m_PowerButtons[static_cast<std::size_t>(powerNumber)]) button->SetActive(true);
}

// A mouse button still held from before the screen showed starts nothing:
// only a press made on this screen counts.
void LevelStartUI::OnEnable() { m_MouseWasHeld = GetEngine().GetInput().MouseButtonHeld(); }

void LevelStartUI::OnStart() {
    RequestAd();
    ShowSoundState();
    if (m_DataStorage) SetNumber(m_CoinAmount, m_DataStorage->Coin);
    // BtnSettings is a toggle, so it must run once per click: a second binding of the same button
    // would hide again what the first revealed.
    if (m_Settings) m_Settings->onClick.AddListener([this] { BtnSettings(); });
}

void LevelStartUI::OnDestroy() { RewardedVideo::Forget(*this); }

void LevelStartUI::OnUpdate() {
    // Comes before the storage check, so the level can be started even when m_DataStorage is not
    // set. The rest of the frame still runs after a start.
    if (StartRequested()) StartLevel();
    if (!m_DataStorage)
        return Platform::ReportBadField(*this, TypeName, "m_DataStorage", "is not set; the screen shows nothing");
    ShowChosenItems();
    // LevelNumber counts from 0, so a stored 0 is shown as level 1.
    SetLevelLabel(m_Level, m_DataStorage->LevelNumber + 1, GetEngine().Localization().CurrentLanguage());
    SetNumber(m_CoinAmount, m_DataStorage->Coin);
}

// The Up Arrow; or a finger, held or new, or a new mouse press, at most 30 %
// of the screen's height above its bottom. A finger wins over the mouse.
bool LevelStartUI::StartRequested() {
    const Platform::Input& input = GetEngine().GetInput();
    // The comparison needs last frame's value, so it precedes the update below; both precede the
    // Up Arrow's return, or that frame's button state would be lost. A button held for three
    // frames gives true, false, false.
    const bool mouseWentDown = input.MouseButtonHeld() && !m_MouseWasHeld;
    m_MouseWasHeld = input.MouseButtonHeld();
    if (input.KeyDown(Platform::Key::UpArrow)) return true;
    bool candidate = false;
    Platform::Vec2 position{0.0f};
    if (mouseWentDown) {
        candidate = true;
        position = input.MousePosition();
    }
    // Only the first finger is looked at, and it overwrites a mouse position taken above.
    if (input.TouchCount() > 0) {
        candidate = true;
        position = input.GetTouch(0).position;
    }
    // The flag is needed because the default position, height 0, would pass the height test with
    // no press at all. On a screen 1920 high the limit is about 576: a tap at 500 starts the
    // level, one at 600 does not.
    return candidate && position.y <= StartTapHeight * static_cast<float>(input.ScreenHeight());
}

// Each step has its own check, so a screen that is not set does not keep the level from starting.
void LevelStartUI::StartLevel() {
    UIControl* ui = UIControl::Current();
    if (ui && ui->m_LevelStartUI) ui->m_LevelStartUI->SetActive(false);
    if (ui && ui->m_InGameUI) ui->m_InGameUI->SetActive(true);
    if (GameControl* flow = GameControl::Current()) flow->PlayLevel();
}

// Every frame, so that a choice made in a shop shows at once.
void LevelStartUI::ShowChosenItems() {
    if (!m_Items) return Platform::ReportBadField(*this, TypeName, "m_Items", "is not set; no item pictures");
    // OnUpdate has already checked m_DataStorage, which is used here without a test. When the
    // catalogue gives no item for the stored number, the picture already shown stays; the same
    // goes for the outfit and the skin.
    if (const Data::Ball* ball = m_Items->BallAt(m_DataStorage->Ball); ball && m_BallImage)
        m_BallImage->m_Sprite = ball->m_Icon;
    if (const Data::Outfit* outfit = m_Items->OutfitAt(m_DataStorage->Outfit); outfit && m_OutfitImage)
        m_OutfitImage->m_Sprite = outfit->m_Icon;
    if (const Data::PlayerSkin* skin = m_Items->SkinAt(m_DataStorage->Skin); skin && m_SkinImage)
        m_SkinImage->m_Sprite = skin->m_Icon;
}

// The mute button's own picture shows the sound state.
void LevelStartUI::ShowSoundState() {
    if (!m_DataStorage || !m_Mute) return;
    auto* picture = m_Mute->GetComponent<Platform::Image>();
    const std::size_t state = m_DataStorage->MuteMusic ? SoundMuted : SoundOn;
    // With fewer pictures in m_Sound than states, the button keeps the picture it has.
    if (picture && state < m_Sound.size()) picture->m_Sprite = m_Sound[state];
}

void LevelStartUI::HidePowerButtons() {
    for (Platform::GameObject* button : m_PowerButtons)
        if (button) button->SetActive(false);
}

void LevelStartUI::BtnSettings() {
    SoundGallery::PlaySound("Click");
    if (m_Mute) m_Mute->Object().SetActive(!m_Mute->Object().ActiveSelf());
}

void LevelStartUI::BtnMute() {
    SoundGallery::PlaySound("Click");
    if (!m_DataStorage)
        return Platform::ReportBadField(*this, TypeName, "m_DataStorage", "is not set; mute does nothing");
    // The flag flips first because ShowSoundState picks the picture from it. Saving comes last and
    // does not depend on a music player being there.
    m_DataStorage->MuteMusic = !m_DataStorage->MuteMusic;
    ShowSoundState();
    if (MusicPlayer* music = MusicPlayer::Current()) music->HandleMute();
    m_DataStorage->SaveData();
}

void LevelStartUI::Btn_Skins() {
    SoundGallery::PlaySound("Click");
    if (UIControl* ui = UIControl::Current()) OpenShop(ui->m_SkinUI, "m_SkinUI");
}

void LevelStartUI::Btn_Outfits() {
    SoundGallery::PlaySound("Click");
    if (UIControl* ui = UIControl::Current()) OpenShop(ui->m_TeamUI, "m_TeamUI");
}

void LevelStartUI::Btn_Balls() {
    SoundGallery::PlaySound("Click");
    if (UIControl* ui = UIControl::Current()) OpenShop(ui->m_BallUI, "m_BallUI");
}

// A shop that is not in the scene, or one without a button to leave it by,
// leaves this screen up, so the player is never stranded.
void LevelStartUI::OpenShop(Platform::GameObject* shop, const char* field) {
    // Both refusals come before any screen is switched, so a refused shop leaves only a log entry.
    // The field name is passed in for that message alone.
    if (!shop) {
        GetEngine().GetLog().ErrorOnce("UI", std::string("UIControl.") + field + " is not set");
        return;
    }
    if (!shop->GetComponentInChildren<Platform::Button>(true)) {
        GetEngine().GetLog().WarningOnce("UI", std::string("UIControl.") + field + " \"" + shop->Name() +
                                                   "\" has no button to leave it by; it stays closed");
        return;
    }
    if (UIControl* ui = UIControl::Current(); ui && ui->m_LevelStartUI) ui->m_LevelStartUI->SetActive(false);
    shop->SetActive(true);
}

void LevelStartUI::Btn_Exit() {
    SoundGallery::PlaySound("Click");
    if (ZefaMainControl* ads = ZefaMainControl::MainZefaControl()) ads->ShowIntersetial();
    GetEngine().Scenes().LoadScene(UIControl::MenuScene);
}

// Off Android the power comes at once, without an advert. Either way the
// offer is used up for this start of the scene.
void LevelStartUI::Btn_Random_Video() {
    SoundGallery::PlaySound("Click");
    if (!GetEngine().App().IsAndroid()) {
        if (GameControl* flow = GameControl::Current()) flow->HandleVideoReward_BonusPower();
    } else {
        // The power is not granted here but in SeenVideo1, when RewardedVideo runs the callback;
        // the buttons below are hidden without waiting for it.
        RewardedVideo::Request(*this, m_DataStorage, [this] { SeenVideo1(); });
    }
    HidePowerButtons();
}

void LevelStartUI::SeenVideo1() {
    if (GameControl* flow = GameControl::Current()) flow->HandleVideoReward_BonusPower();
}

// OnStart calls this before any click, with the same reward callback that Btn_Random_Video hands
// over.
void LevelStartUI::RequestAd() {
    RewardedVideo::RequestAd(*this, [this] { SeenVideo1(); });
}

void LevelStartUI::HideNetworkErrorDelayed() { RewardedVideo::HideNetworkError(); }

}  // namespace Dunro::Brindle::UI
