/*
 * Runs one level from scene start to reload: it picks and shows the level, places the runner,
 * offers a bonus power, and later banks a win or shows a loss. OnStart prepares the level and
 * PlayLevel sets the runner going; from there a shot or a skip leads to FinishLevel and a fall to
 * HandleGameOver, with delayed steps bringing up the screens. A win is final and shuts out a later
 * loss. The level number and coins live in m_DataStorage, while m_BankedLevelCoin remembers how
 * much of LevelCoin has already reached the total.
 */
#include "Gameplay/GameControl.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Audio/MusicPlayer.h"
#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Gameplay/CameraControl.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/Level.h"
#include "Gameplay/Player.h"
#include "Gameplay/PlayerStartPoint.h"
#include "Gameplay/ScoreText.h"
#include "Gameplay/ShootTarget.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/SaturatingAdd.h"
#include "UI/InGameUI.h"
#include "UI/LevelStartUI.h"
#include "UI/UIControl.h"
#include "UI/WinUI.h"

namespace Dunro::Brindle::Gameplay {

using Platform::Math::SaturatingAdd;
using UI::UIControl;

namespace {
// Bonus powers on offer before a level, drawn from [1, 5).
constexpr int PowerInvincibility = 1;
constexpr int PowerDoubleCoin = 2;
constexpr int PowerCoins = 3;
// The highest power: OfferBonusPower draws up to this value plus one, exclusive, so a power added
// after it must move that bound and get a case in HandleVideoReward_BonusPower.
constexpr int PowerGoldBar = 4;
constexpr int BonusCoins = 100;
constexpr int MostGoldBars = 3;
constexpr int EnemyOutfitChoices = 11;

// These delays are passed to Invoke. After a shot the win screen follows at 2 + 3 = 5, counted
// from the shot.
constexpr float ShotToFinish = 2.0f;
constexpr float FinishToWinScreen = 3.0f;
constexpr float GameOverToLoseScreen = 2.0f;
constexpr float RestartToReload = 1.0f;
constexpr float GameOverShakeTime = 1.0f;
constexpr float GameOverShakeRadius = 0.5f;
// Coins that land after the bank are saved together, this long after the first of them.
constexpr float LateCoinsSaveDelay = 0.5f;
}  // namespace

void GameControl::RegisterMethods(Platform::MethodTable<GameControl>& methods) {
    // The delayed steps are started by name through Invoke, so each string here must stay equal to
    // the one passed there.
    methods.Add("HandlePlayerShotDelayed", &GameControl::HandlePlayerShotDelayed);
    methods.Add("FinishLevelDelayed", &GameControl::FinishLevelDelayed);
    methods.Add("HandleGameOverDelayed", &GameControl::HandleGameOverDelayed);
    methods.Add("LoadLevelDelayed", &GameControl::LoadLevelDelayed);
    methods.Add("SaveLateCoinsDelayed", &GameControl::SaveLateCoinsDelayed);
    // Public steps the scene may bind to buttons and events.
    methods.Add("PlayLevel", &GameControl::PlayLevel);
    methods.Add("RestartLevel", &GameControl::RestartLevel);
    methods.Add("FinishLevel", &GameControl::FinishLevel);
    methods.Add("HandleVideoReward_BonusPower", &GameControl::HandleVideoReward_BonusPower);
}

void GameControl::Read(Platform::Authored& a) {
    a("m_Levels", m_Levels);
    a("Levels_Base", Levels_Base);
    a("m_LevelBackgrounds", m_LevelBackgrounds);
    a("m_ScoreTextTemplate", m_ScoreTextTemplate);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
    OnLevelFinished.Read(a, "OnLevelFinished");
}

void GameControl::OnCreate() { m_Current = this; }

// Coins banked after the win and not yet saved are saved as the scene goes.
void GameControl::OnDestroy() {
    SaveLateCoins();
    // Cleared only while it still points here, so a control that has already taken over stays
    // current.
    if (m_Current == this) m_Current = nullptr;
}

void GameControl::OnStart() {
    // StartLevel and PlaceRunner use m_Items without a check of their own, so nothing is set up
    // unless both fields are there.
    if (!m_DataStorage || !m_Items) {
        ReportMissing(!m_DataStorage ? "m_DataStorage" : "m_Items");
        return;
    }
    m_GameState = State_Start;
    m_LevelNumber = m_DataStorage->LevelNumber;
    StartLevel();
    OfferBonusPower();
    if (Data::Outfit* firstOutfit = m_Items->OutfitAt(0)) firstOutfit->m_Unlocked = true;
    // Gives 0 to 10. Enemies read this number when they start, so the draw serves those that start
    // after it.
    m_DataStorage->EnemyOutfit = GetEngine().GetRandom().Range(0, EnemyOutfitChoices);
}

// Lists the objects of levels that the coming start will not show. Both the number in memory and
// the stored one are kept, each limited as StartLevel limits it: with 10 levels, 4 in memory and
// 12 stored, indexes 4 and 9 stay and the other eight are listed.
void GameControl::NameLeftOutParts(const GameControl& authored, Platform::LeftOutParts& parts) {
    if (!authored.m_DataStorage) return;
    const int count = static_cast<int>(authored.m_Levels.size());
    const int inMemory = NearestLevelIndex(authored.m_DataStorage->LevelNumber, count);
    const int stored = NearestLevelIndex(authored.m_DataStorage->StoredLevelNumber(), count);
    for (int i = 0; i < count; ++i) {
        const Level* level = authored.m_Levels[static_cast<std::size_t>(i)];
        if (level && i != inMemory && i != stored) parts.push_back(&level->Object());
    }
}

// With 10 levels, 12 gives 9 and -3 gives 0. An empty list gives -1 or 0, neither of them a valid
// index, so a caller must rule that out before indexing.
int GameControl::NearestLevelIndex(int levelNumber, int levelCount) {
    return levelNumber < 0 ? 0 : std::min(levelNumber, levelCount - 1);
}

// A stored level number outside the level list shows the nearest end of it:
// the last level above, the first below. Logged once.
int GameControl::PlayableLevelIndex(int levelNumber) const {
    const int fallback = NearestLevelIndex(levelNumber, static_cast<int>(m_Levels.size()));
    if (fallback == levelNumber) return levelNumber;
    GetEngine().GetLog().ErrorOnce("Gameplay", "level number " + std::to_string(levelNumber) + " is not among the " +
                                                   std::to_string(m_Levels.size()) + " levels; playing level index " +
                                                   std::to_string(fallback));
    return fallback;
}

void GameControl::StartLevel() {
    if (!Progress()) return;
    // Checked before PlayableLevelIndex, whose result could not index an empty list.
    if (m_Levels.empty()) {
        ReportMissing("m_Levels");
        return;
    }
    const int played = PlayableLevelIndex(m_LevelNumber);
    // The store follows the level played, so that the next win goes on from
    // it; the next save writes it.
    if (played != m_LevelNumber) m_DataStorage->LevelNumber = played;
    m_LevelNumber = played;
    Level* level = m_Levels[static_cast<std::size_t>(m_LevelNumber)];
    if (!level) {
        ReportMissing("m_Levels[" + std::to_string(m_LevelNumber) + "]");
        return;
    }
    ShowLevel(*level);
    ShowBackground(*level);
    PlaceRunner(StartPosition(*level));
    m_FinishLine = level->Object().GetComponentInChildren<FinishLine>(true);
    m_ShootTarget = level->Object().GetComponentInChildren<ShootTarget>(true);
    if (!m_FinishLine) ReportMissing("a FinishLine in level " + level->Object().Name());
    if (!m_ShootTarget) ReportMissing("a ShootTarget in level " + level->Object().Name());
    // Zeroed at the start because LevelCoin counts one level only; FinishLevel later adds it to
    // the total.
    m_DataStorage->LevelCoin = 0;
}

void GameControl::ShowLevel(Level& level) {
    // The chosen level is left out of the hiding, so one that is already active is not switched
    // off and on again.
    for (Level* other : m_Levels)
        if (other && other != &level) other->Object().SetActive(false);
    level.Object().SetActive(true);
}

void GameControl::ShowBackground(const Level& level) {
    // A negative theme becomes a very large unsigned value, so the single upper bound check below
    // also catches it. Every other background is hidden even when the theme has none of its own.
    const auto theme = static_cast<std::size_t>(level.m_LevelTheme);
    for (std::size_t i = 0; i < m_LevelBackgrounds.size(); ++i)
        if (i != theme && m_LevelBackgrounds[i]) m_LevelBackgrounds[i]->SetActive(false);
    if (theme < m_LevelBackgrounds.size() && m_LevelBackgrounds[theme])
        m_LevelBackgrounds[theme]->SetActive(true);
    else
        ReportMissing("m_LevelBackgrounds[" + std::to_string(theme) + "]");
}

Platform::Vec3 GameControl::StartPosition(const Level& level) const {
    const auto* startPoint = level.Object().GetComponentInChildren<PlayerStartPoint>(true);
    return startPoint ? startPoint->GetTransform().Position() : DefaultStartPosition;
}

// Relies on the caller having checked m_DataStorage and m_Items. The runner takes its position
// from the level but its rotation from the skin's template.
void GameControl::PlaceRunner(Platform::Vec3 position) {
    const Data::PlayerSkin* skin = m_Items->SkinAt(m_DataStorage->Skin);
    if (!skin || !skin->m_Template) {
        ReportMissing("a runner template for skin " + std::to_string(m_DataStorage->Skin));
        return;
    }
    const Platform::GameObject& runner = *skin->m_Template;
    GetEngine().Instantiate(runner, position, runner.GetTransform().Rotation());
}

void GameControl::OfferBonusPower() {
    // Kept in the field because the reward arrives later, and HandleVideoReward_BonusPower must
    // grant the power that was offered.
    m_RandomBonusPower = GetEngine().GetRandom().Range(PowerInvincibility, PowerGoldBar + 1);
    UIControl* ui = UIControl::Current();
    auto* preLevel = ui && ui->m_LevelStartUI ? ui->m_LevelStartUI->GetComponent<UI::LevelStartUI>() : nullptr;
    if (!preLevel) {
        ReportMissing("the pre-level screen (UIControl.m_LevelStartUI with a LevelStartUI)");
        return;
    }
    // Powers count from 1 and buttons from 0: PowerCoins, 3, shows button 2.
    preLevel->SetPowerButton(m_RandomBonusPower - 1);
}

void GameControl::PlayLevel() {
    m_GameState = State_Gameplay;
    if (Player* runner = Player::CurrentPlayer()) runner->m_PlayerState = Player::State_Run;
}

void GameControl::HandlePlayerEndRunning() {
    GetEngine().ActiveScene().Render().fog.enabled = false;
    if (UI::InGameUI* display = InGameDisplay()) display->ShowShootHint();
}

void GameControl::HandlePlayerShot() {
    if (UI::InGameUI* display = InGameDisplay()) display->HideShootHint();
    Invoke("HandlePlayerShotDelayed", ShotToFinish);
}

void GameControl::HandlePlayerShotDelayed() { FinishLevel(); }

// A skip rewarded after the shot, or a second reward, finds the level won
// already: its number advances and its coins are banked once.
void GameControl::FinishLevel() {
    if (IsLevelWon()) return;
    if (m_FinishLine) m_FinishLine->EnableParticles();
    // Set before the listeners run, so they already find the level ended, and a repeated call from
    // one of them does not bank again.
    m_GameState = State_End;
    OnLevelFinished.Invoke(GetEngine().GetLog());
    if (Data::DataStorage* progress = Progress()) BankLevel(*progress);
    if (UIControl* ui = UIControl::Current()) ShowScreen(ui->m_InGameUI, false, "m_InGameUI");
    StopMusicAndPlay("LevelWin");
    Invoke("FinishLevelDelayed", FinishToWinScreen);
}

// The level number advanced, the level's coins banked, progress saved.
void GameControl::BankLevel(Data::DataStorage& progress) {
    // Advanced before SaveData, so that one save holds both the new level number and the banked
    // coins.
    AdvanceLevelNumber(progress);
    progress.Coin = SaturatingAdd(progress.Coin, progress.LevelCoin);
    // The mark from which BankLateCoins counts. LevelCoin itself is not cleared, so without this
    // mark the whole sum would be added again.
    m_BankedLevelCoin = progress.LevelCoin;
    progress.SaveData();
}

// After the frame's pickups have landed, and after a bank in this frame.
void GameControl::OnLateUpdate() {
    // Tests the field directly, since Progress() would build its report text on every frame of a
    // won level when the storage is missing.
    if (IsLevelWon() && m_DataStorage) BankLateCoins(*m_DataStorage);
}

void GameControl::BankLateCoins(Data::DataStorage& progress) {
    if (progress.LevelCoin <= m_BankedLevelCoin) return;
    // Only the difference is added: with 120 banked and LevelCoin now 140, the total grows by 20
    // and the mark moves to 140. The subtraction is done in 64 bits so it cannot overflow, and the
    // result is cut to the 32-bit maximum before the cast.
    const auto landed = static_cast<std::int64_t>(progress.LevelCoin) - m_BankedLevelCoin;
    const auto most = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max());
    progress.Coin = SaturatingAdd(progress.Coin, static_cast<std::int32_t>(std::min(landed, most)));
    m_BankedLevelCoin = progress.LevelCoin;
    // A save is already on its way and will include these coins, so a stream of pickups does not
    // schedule one save each.
    if (m_LateCoinsUnsaved) return;
    m_LateCoinsUnsaved = true;
    Invoke("SaveLateCoinsDelayed", LateCoinsSaveDelay);
}

void GameControl::SaveLateCoinsDelayed() { SaveLateCoins(); }

void GameControl::SaveLateCoins() {
    // Called by both the delayed step and OnDestroy. Whichever comes first clears the flag, and
    // the other then writes nothing.
    if (!m_LateCoinsUnsaved || !m_DataStorage) return;
    m_LateCoinsUnsaved = false;
    m_DataStorage->SaveData();
}

void GameControl::AdvanceLevelNumber(Data::DataStorage& progress) const {
    progress.LevelNumber = SaturatingAdd(progress.LevelNumber, 1);
    // Past the last level the game goes to level 50, not back to the start.
    if (progress.LevelNumber > static_cast<int>(m_Levels.size()) - 1) progress.LevelNumber = LevelNumberAfterLastLevel;
    // Only ever raised, so winning an earlier level again does not lock later ones.
    if (progress.UnlockedLevelNumber < progress.LevelNumber) progress.UnlockedLevelNumber = progress.LevelNumber;
}

void GameControl::FinishLevelDelayed() {
    UIControl* ui = UIControl::Current();
    if (!ui) return ReportMissing("UIControl");
    ShowScreen(ui->m_WinUI, true, "m_WinUI");
    // A lost level skipped by video: the win screen takes the lose screen's place.
    if (ui->m_LoseUI) ui->m_LoseUI->SetActive(false);
    // Restart comes after the screen has been made active by ShowScreen above.
    if (auto* win = ui->m_WinUI ? ui->m_WinUI->GetComponent<UI::WinUI>() : nullptr) win->Restart();
}

// A won level stays won: a runner who keeps running after a skip and falls loses nothing.
void GameControl::HandleGameOver() {
    if (IsLevelWon()) return;
    // The in-game display stays up through the delay; HandleGameOverDelayed swaps it for the lose
    // screen.
    m_GameState = State_Lose;
    StopMusicAndPlay("LevelLose");
    if (CameraControl* camera = CameraControl::Current()) camera->StartShake(GameOverShakeTime, GameOverShakeRadius);
    Invoke("HandleGameOverDelayed", GameOverToLoseScreen);
}

// Unless a skip in the meantime won the level, whose win screen follows instead.
void GameControl::HandleGameOverDelayed() {
    if (IsLevelWon()) return;
    UIControl* ui = UIControl::Current();
    if (!ui) return ReportMissing("UIControl");
    ShowScreen(ui->m_InGameUI, false, "m_InGameUI");
    ShowScreen(ui->m_LoseUI, true, "m_LoseUI");
}

void GameControl::RestartLevel() { Invoke("LoadLevelDelayed", RestartToReload); }

void GameControl::LoadLevelDelayed() {
    Platform::SceneManager& scenes = GetEngine().Scenes();
    // No level is chosen here. OnStart of the reloaded scene goes by the LevelNumber in the
    // storage, which a win has moved on and a loss has not.
    scenes.LoadScene(scenes.ActiveSceneName());
}

void GameControl::HandleVideoReward_BonusPower() {
    switch (m_RandomBonusPower) {
        case PowerInvincibility:
            // The flag records the reward even when no runner exists; a runner already in place is
            // also told directly.
            m_Power_Invinsible = true;
            if (Player* runner = Player::CurrentPlayer()) runner->EnableInvincibility();
            break;
        case PowerDoubleCoin:
            // Coin_A reads this flag as each coin arrives, so coins already counted are not
            // doubled afterwards.
            m_Power_DoubleCoin = true;
            break;
        case PowerCoins:
            // Goes straight to the total, not to LevelCoin, so it does not depend on winning the
            // level.
            if (Data::DataStorage* progress = Progress()) progress->Coin = SaturatingAdd(progress->Coin, BonusCoins);
            break;
        case PowerGoldBar:
            // Two bars become three, and three stay three.
            if (Data::DataStorage* progress = Progress())
                progress->GoldBar = std::min(SaturatingAdd(progress->GoldBar, 1), MostGoldBars);
            break;
        default:
            break;
    }
}

void GameControl::CreateScoreText(Platform::Vec3 position, const std::string& text) {
    if (!m_ScoreTextTemplate) return ReportMissing("m_ScoreTextTemplate");
    Platform::GameObject& popup =
        GetEngine().Instantiate(*m_ScoreTextTemplate, position, m_ScoreTextTemplate->GetTransform().Rotation());
    if (auto* score = popup.GetComponentInChildren<ScoreText>(true)) score->SetText(text);
}

void GameControl::FillLevelsFromBase() {
    if (!Levels_Base) return ReportMissing("Levels_Base");
    // Cleared only once the base is known to exist, so a missing base leaves the authored list as
    // it was. The order found here becomes the level numbering.
    m_Levels.clear();
    Levels_Base->GetComponentsInChildren(m_Levels, true);
}

void GameControl::StopMusicAndPlay(const std::string& sound) {
    if (MusicPlayer* music = MusicPlayer::Current()) music->StopMusic();
    // Played even when there is no music player to stop.
    SoundGallery::PlaySound(sound);
}

UI::InGameUI* GameControl::InGameDisplay() const {
    // Either the control, its screen object or the component on it may be absent; each case is
    // reported the same way and gives null, which callers must check.
    UIControl* ui = UIControl::Current();
    auto* display = ui && ui->m_InGameUI ? ui->m_InGameUI->GetComponent<UI::InGameUI>() : nullptr;
    if (!display) ReportMissing("the in-game display (UIControl.m_InGameUI with an InGameUI)");
    return display;
}

void GameControl::ShowScreen(Platform::GameObject* root, bool shown, const char* field) const {
    if (root)
        root->SetActive(shown);
    else
        ReportMissing(std::string("UIControl.") + field);
}

// For callers that cannot go on without the storage: a null result has already been reported, so
// they just skip their step.
Data::DataStorage* GameControl::Progress() const {
    if (!m_DataStorage) ReportMissing("m_DataStorage");
    return m_DataStorage;
}

void GameControl::ReportMissing(const std::string& what) const {
    GetEngine().GetLog().ErrorOnce("Gameplay", "GameControl on \"" + Object().Name() + "\" is missing " + what);
}

}  // namespace Dunro::Brindle::Gameplay
