/*
 * Copies the player's progress between the fields of one shared asset and the engine's preference
 * store. LoadData overwrites the fields from the store, clamps the prices and marks the first
 * items as owned; SaveData writes the fields as they stand. LoadData therefore has to run before
 * the first SaveData, or defaults replace the stored progress. The store is reached through Store,
 * which needs the asset to be attached to an engine.
 */
#include "Data/DataStorage.h"

#include <cassert>
#include <string>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Math.h"

namespace Dunro::Brindle::Data {

using Platform::PreferenceStore;

namespace {

// Booleans are stored as 1 or 0 and read as true only when exactly 1.
bool ReadFlag(const PreferenceStore& store, const std::string& key) { return store.GetInt(key, 0) == 1; }

void WriteFlag(PreferenceStore& store, const std::string& key, bool value) { store.SetInt(key, value ? 1 : 0); }

// The key of one item: the prefix and the index in plain decimal digits.
std::string ItemKey(const char* prefix, int index) { return prefix + std::to_string(index); }

// Item i has the key prefix + i, so "Unlocks_Balls" with a count of 12 covers Unlocks_Balls0 to
// Unlocks_Balls11. A key that was never written reads as not owned.
std::vector<bool> ReadItemFlags(const PreferenceStore& store, const char* prefix, int count) {
    std::vector<bool> flags(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) flags[static_cast<std::size_t>(i)] = ReadFlag(store, ItemKey(prefix, i));
    return flags;
}

// Writes as many keys as the list has entries; an empty list writes none and leaves the stored
// flags as they are.
void WriteItemFlags(PreferenceStore& store, const char* prefix, const std::vector<bool>& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i) WriteFlag(store, ItemKey(prefix, static_cast<int>(i)), flags[i]);
}

// A missing key gives 1000, and a stored value outside the range is pulled to its nearer end: 500
// becomes 1000, 12000 becomes 10000.
int ReadPrice(const PreferenceStore& store, const char* key) {
    return Platform::Math::Clamp(store.GetInt(key, DataStorage::LowestPrice), DataStorage::LowestPrice,
                                 DataStorage::HighestPrice);
}

// Writing flags[0] of an empty vector is undefined behaviour, so an empty list first grows to one
// entry.
void OwnFirst(std::vector<bool>& flags) {
    if (flags.empty()) flags.resize(1);
    flags[0] = true;
}

}  // namespace

// LevelCoin, EnemyOutfit, Trails, m_UnlockLevels and m_TotalLevelCount are bound here but have no
// stored key: LoadData and SaveData leave them out.
void DataStorage::Read(Platform::Authored& a) {
    a("Key", Key);
    a("Coin", Coin);
    a("LevelCoin", LevelCoin);
    a("Skin", Skin);
    a("Outfit", Outfit);
    a("EnemyOutfit", EnemyOutfit);
    a("Ball", Ball);
    a("Trails", Trails);
    a("GoldBar", GoldBar);
    a("LevelNumber", LevelNumber);
    a("UnlockedLevelNumber", UnlockedLevelNumber);
    a("m_UnlockCounter", m_UnlockCounter);
    a("m_NewUnlock", m_NewUnlock);
    a("m_UnlockLevels", m_UnlockLevels);
    a("Unlocks_Outfits", Unlocks_Outfits);
    a("Unlocks_Balls", Unlocks_Balls);
    a("Unlocks_Skins", Unlocks_Skins);
    a("Purchased_Skins", Purchased_Skins);
    a("MuteMusic", MuteMusic);
    a("m_TotalLevelCount", m_TotalLevelCount);
    a("m_LastPrice_Outfit", m_LastPrice_Outfit);
    a("m_LastPrice_Ball", m_LastPrice_Ball);
    a("m_LastPrice_Skin", m_LastPrice_Skin);
}

PreferenceStore& DataStorage::Store() const {
    assert(GetEngine() != nullptr &&
           "DataStorage must come from the content library (ContentLibrary::GetAsset/AddAsset)");
    return GetEngine()->Preferences();
}

void DataStorage::LoadData() {
    const PreferenceStore& store = Store();
    Coin = store.GetInt("Coin", 0);
    GoldBar = store.GetInt("GoldBar", 0);
    LevelNumber = StoredLevelNumber();
    UnlockedLevelNumber = store.GetInt("UnlockedLevelNumber", 0);
    // The level to play must not lie beyond the highest unlocked one: a stored level 7 with 5
    // unlocked loads as 7 and 7.
    if (UnlockedLevelNumber < LevelNumber) UnlockedLevelNumber = LevelNumber;
    m_UnlockCounter = store.GetInt("m_UnlockCounter", 0);
    m_NewUnlock = store.GetInt("m_NewUnlock", 0);
    Skin = store.GetInt("Skin", 0);
    Outfit = store.GetInt("Outfit", 0);
    Ball = store.GetInt("Ball", 0);
    m_LastPrice_Outfit = ReadPrice(store, "m_LastPrice_Outfit");
    m_LastPrice_Ball = ReadPrice(store, "m_LastPrice_Ball");
    m_LastPrice_Skin = ReadPrice(store, "m_LastPrice_Skin");
    MuteMusic = ReadFlag(store, "MuteMusic");
    LoadUnlocks(store);
}

// Asks the store directly, so a caller can learn the saved level without overwriting unsaved
// fields.
int DataStorage::StoredLevelNumber() const { return Store().GetInt("LevelNumber", 0); }

void DataStorage::LoadUnlocks(const PreferenceStore& store) {
    // New arrays every load: what no save has written yet is discarded.
    Unlocks_Skins = ReadItemFlags(store, "Unlocks_Skins", SkinCount);
    Unlocks_Outfits = ReadItemFlags(store, "Unlocks_Outfits", OutfitCount);
    Unlocks_Balls = ReadItemFlags(store, "Unlocks_Balls", BallCount);
    // The first skin, outfit and ball are always owned.
    OwnFirst(Unlocks_Skins);
    OwnFirst(Unlocks_Outfits);
    OwnFirst(Unlocks_Balls);
    // Purchased_Skins has no stored key and is not rebuilt by a load; this only makes sure of its
    // first entry.
    OwnFirst(Purchased_Skins);
}

void DataStorage::SaveData() {
    PreferenceStore& store = Store();
    store.SetInt("Coin", Coin);
    store.SetInt("GoldBar", GoldBar);
    store.SetInt("Skin", Skin);
    store.SetInt("Outfit", Outfit);
    store.SetInt("Ball", Ball);
    store.SetInt("m_LastPrice_Outfit", m_LastPrice_Outfit);
    store.SetInt("m_LastPrice_Ball", m_LastPrice_Ball);
    store.SetInt("m_LastPrice_Skin", m_LastPrice_Skin);
    store.SetInt("LevelNumber", LevelNumber);
    store.SetInt("UnlockedLevelNumber", UnlockedLevelNumber);
    store.SetInt("m_UnlockCounter", m_UnlockCounter);
    store.SetInt("m_NewUnlock", m_NewUnlock);
    WriteFlag(store, "MuteMusic", MuteMusic);
    SaveUnlocks(store);
    // Comes last, so that the flush covers every value set above.
    store.Flush();
}

void DataStorage::SaveUnlocks(PreferenceStore& store) const {
    WriteItemFlags(store, "Unlocks_Skins", Unlocks_Skins);
    WriteItemFlags(store, "Unlocks_Outfits", Unlocks_Outfits);
    WriteItemFlags(store, "Unlocks_Balls", Unlocks_Balls);
}

// Resets two fields in memory and then saves the whole set, so the other fields must have been
// loaded before. UnlockedLevelNumber keeps its value.
void DataStorage::ResetDate() {
    Coin = 0;
    LevelNumber = 0;
    SaveData();
}

bool DataStorage::CheckInternet() const {
    return GetEngine()->App().InternetReachability() != Platform::NetworkReachability::NotReachable;
}

}  // namespace Dunro::Brindle::Data
