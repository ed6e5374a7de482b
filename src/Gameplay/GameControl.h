#pragma once
// The level flow of the game scene. When the scene starts it shows the
// stored level with its theme background, places the chosen runner skin at
// the start point, finds the finish line and shoot target and draws the
// bonus power on offer. During play it holds the game state and the bonus
// flags, and it runs the end of a level: the shot, the win (level advanced,
// coins banked, progress saved, win screen), the loss and the restart. Its
// timed steps are delayed calls of its own methods by name, so they vanish
// with it when the scene reloads.
//
// A coin counts when it lands, half a second after it is picked up, and team
// mates turn into coins only at the end of their finish run: coins still land
// after the bank. Each one that does is banked as it lands, and saved within
// half a second or when the scene goes, so every coin the win screen counts
// is kept.

#include <string>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Event.h"
#include "Platform/Math/Math.h"

namespace Platform {
class GameObject;
}

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {
class InGameUI;
}

namespace Dunro::Brindle::Gameplay {

class FinishLine;
class Level;
class ShootTarget;

class GameControl : public Platform::Component {
public:
    static constexpr const char* TypeName = "GameControl";

    static constexpr int State_Start = 0;
    static constexpr int State_Gameplay = 1;
    static constexpr int State_Lose = 2;
    static constexpr int State_Shoot = 3;
    static constexpr int State_End = 3;

    // The runner starts here in a level without a PlayerStartPoint.
    static constexpr Platform::Vec3 DefaultStartPosition{0.0f, 1.5f, -11.0f};
    // Where the level number goes after the last level is won.
    static constexpr int LevelNumberAfterLastLevel = 50;

    static GameControl* Current() { return m_Current; }
    static void RegisterMethods(Platform::MethodTable<GameControl>& methods);
    // A load of the scene copies only the level it will show: the one the
    // progress in memory names, and the stored one, which a loader in the
    // scene may read at its start (the same one but at the run's first scene).
    static void NameLeftOutParts(const GameControl& authored, Platform::LeftOutParts& parts);

    void Read(Platform::Authored& a) override;

    void StartLevel();
    void PlayLevel();
    void HandlePlayerEndRunning();
    void HandlePlayerShot();
    void HandlePlayerShotDelayed();
    void FinishLevel();
    void FinishLevelDelayed();
    void HandleGameOver();
    void HandleGameOverDelayed();
    void RestartLevel();
    void LoadLevelDelayed();
    void SaveLateCoinsDelayed();
    void HandleVideoReward_BonusPower();
    void CreateScoreText(Platform::Vec3 position, const std::string& text);
    // The level counts as won: the shot's finish, or a skip rewarded. It is
    // won once; nothing after that loses it or wins it again.
    bool IsLevelWon() const { return m_GameState == State_End; }
    // Content aid: fills m_Levels, in play order, with every Level below
    // Levels_Base, hidden ones included.
    void FillLevelsFromBase();

    std::int32_t m_GameState = State_Start;
    std::vector<Level*> m_Levels;
    std::int32_t m_LevelNumber = 0;
    Platform::GameObject* Levels_Base = nullptr;
    FinishLine* m_FinishLine = nullptr;
    ShootTarget* m_ShootTarget = nullptr;
    std::int32_t m_RandomBonusPower = 1;
    bool m_Power_Invinsible = false;
    bool m_Power_DoubleCoin = false;
    std::vector<Platform::GameObject*> m_LevelBackgrounds;
    Platform::GameObject* m_ScoreTextTemplate = nullptr;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;
    Platform::Event OnLevelFinished;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    // The level index shown for a stored level number: the nearest end of the list outside it.
    static int NearestLevelIndex(int levelNumber, int levelCount);
    int PlayableLevelIndex(int levelNumber) const;
    void ShowLevel(Level& level);
    void ShowBackground(const Level& level);
    Platform::Vec3 StartPosition(const Level& level) const;
    void PlaceRunner(Platform::Vec3 position);
    void OfferBonusPower();
    void BankLevel(Data::DataStorage& progress);
    void AdvanceLevelNumber(Data::DataStorage& progress) const;
    void BankLateCoins(Data::DataStorage& progress);
    void SaveLateCoins();
    void StopMusicAndPlay(const std::string& sound);
    UI::InGameUI* InGameDisplay() const;
    void ShowScreen(Platform::GameObject* root, bool shown, const char* field) const;
    // The progress store, or null after one line saying it is missing.
    Data::DataStorage* Progress() const;
    void ReportMissing(const std::string& what) const;

    static inline GameControl* m_Current = nullptr;
    // The level's coins as far as they are banked; only meaningful once the level is won.
    std::int32_t m_BankedLevelCoin = 0;
    bool m_LateCoinsUnsaved = false;
};

}  // namespace Dunro::Brindle::Gameplay
