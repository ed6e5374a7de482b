#pragma once
// The player's progress: coins, gold bars, the level to play and the highest
// one unlocked, the chosen and owned items, the shop prices and the mute
// choice. One shared data asset that every component needing progress
// references as m_DataStorage. It mirrors 44 keys of the preference store:
// LoadData reads them all into the fields, SaveData writes them all back and
// flushes; anything changed in between waits in memory.

#include <vector>

#include "Platform/Content/Asset.h"

namespace Platform {
class PreferenceStore;
}

namespace Dunro::Brindle::Data {

class DataStorage : public Platform::Asset {
public:
    static constexpr const char* TypeName = "DataStorage";

    static constexpr int SkinCount = 8;
    static constexpr int OutfitCount = 11;
    static constexpr int BallCount = 12;
    static constexpr int LowestPrice = 1000;
    static constexpr int HighestPrice = 10000;

    int Key = 0;
    int Coin = 0;
    // Coins of the level being played; banked into Coin when it is won.
    int LevelCoin = 0;
    int Skin = 0;
    int Outfit = 0;
    // The outfit enemies wear in this scene, drawn at every scene start.
    int EnemyOutfit = 0;
    int Ball = 0;
    int Trails = 0;
    int GoldBar = 0;
    int LevelNumber = 0;
    int UnlockedLevelNumber = 0;
    int m_UnlockCounter = 0;
    int m_NewUnlock = -1;
    std::vector<int> m_UnlockLevels;
    std::vector<bool> Unlocks_Outfits;
    std::vector<bool> Unlocks_Balls;
    std::vector<bool> Unlocks_Skins;
    std::vector<bool> Purchased_Skins{true};
    bool MuteMusic = false;
    int m_TotalLevelCount = 36;
    int m_LastPrice_Outfit = 1000;
    int m_LastPrice_Ball = 1000;
    int m_LastPrice_Skin = 1000;

    void Read(Platform::Authored& a) override;

    void LoadData();
    // The level number LoadData would read.
    int StoredLevelNumber() const;
    void SaveData();
    // Coins and level back to 0, saved; for a control or a tool.
    void ResetDate();
    bool CheckInternet() const;

private:
    Platform::PreferenceStore& Store() const;
    void LoadUnlocks(const Platform::PreferenceStore& store);
    void SaveUnlocks(Platform::PreferenceStore& store) const;
};

}  // namespace Dunro::Brindle::Data
