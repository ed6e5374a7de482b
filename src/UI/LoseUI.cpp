#include "UI/LoseUI.h"

#include "Ads/RewardedVideo.h"
#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Gameplay/GameControl.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "UI/ScreenText.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

using Gameplay::GameControl;

void LoseUI::RegisterMethods(Platform::MethodTable<LoseUI>& methods) {
    methods.Add("Retry", &LoseUI::Retry);
    methods.Add("Skip", &LoseUI::Skip);
    methods.Add("HideNetworkErrorDelayed", &LoseUI::HideNetworkErrorDelayed);
}

void LoseUI::Read(Platform::Authored& a) {
    a("m_Retry", m_Retry);
    a("m_Skip", m_Skip);
    a("m_CoinAmount", m_CoinAmount);
    a("m_Level", m_Level);
    a("m_Player", m_Player);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

void LoseUI::OnStart() {
    RequestAd();
    // Drawn in the frame it is shown, before its first step.
    if (m_DataStorage) ShowProgress();
}

void LoseUI::OnDestroy() { RewardedVideo::Forget(*this); }

void LoseUI::OnUpdate() {
    if (!m_DataStorage)
        return Platform::ReportBadField(*this, TypeName, "m_DataStorage", "is not set; the screen shows nothing");
    ShowProgress();
}

void LoseUI::ShowProgress() {
    SetLevelLabel(m_Level, m_DataStorage->LevelNumber + 1, GetEngine().Localization().CurrentLanguage());
    SetNumber(m_CoinAmount, m_DataStorage->Coin);
}

// The level number has not moved, so the reload plays the same level.
void LoseUI::Retry() {
    SoundGallery::PlaySound("Click");
    UIControl::TransitionOutAndRestartLevel();
}

// Once the skip is rewarded the level counts as won and the win screen is on
// its way: there is nothing left to skip, so no second video is asked for.
void LoseUI::Skip() {
    SoundGallery::PlaySound("Click");
    if (const GameControl* flow = GameControl::Current(); flow && flow->IsLevelWon()) return;
    RewardedVideo::Request(*this, m_DataStorage, [this] { SeenVideo1(); });
}

// The lost level counts as won: its coins are banked and the win screen follows.
void LoseUI::SeenVideo1() {
    if (GameControl* flow = GameControl::Current()) flow->FinishLevel();
}

void LoseUI::RequestAd() {
    RewardedVideo::RequestAd(*this, [this] { SeenVideo1(); });
}

void LoseUI::HideNetworkErrorDelayed() { RewardedVideo::HideNetworkError(); }

}  // namespace Dunro::Brindle::UI
