/*
 * Checks how the progress asset moves between its fields and the engine's preferences. A test
 * seeds raw integers, calls LoadData, then compares fields; saving is checked the other way, by
 * reading the keys back. The seeded values reach the asset only through LoadData, so seeding has
 * to come first. The table of load cases covers the corrections made on the way in, one field per
 * case.
 */
#include <map>
#include <string>

#include "Data/DataStorage.h"
#include "support/EngineFixture.h"

namespace {

using Dunro::Brindle::Data::DataStorage;

class DataStorageTest : public BrindleTest::EngineFixture {
protected:
    // The content store takes ownership, so the fixture holds a plain pointer and must not delete
    // it. Nothing is loaded here, which lets a test dirty the fields or seed keys first.
    void SetUp() override {
        store =
            static_cast<DataStorage*>(&engine.Content().AddAsset("data/DataStorage", std::make_unique<DataStorage>()));
    }
    void Stored(const std::map<std::string, int>& values) {
        for (const auto& [key, value] : values) engine.Preferences().SetInt(key, value);
    }
    // The odd fallback marks a key that was never written: it equals no value expected here, so a
    // missing key can't pass for a stored 0.
    int Saved(const std::string& key) { return engine.Preferences().GetInt(key, -12345); }
    // The flags of a fresh start, where item 0 of each list is owned from the outset. The count
    // must be at least 1, since flag 0 is set unchecked.
    static std::vector<bool> OnlyFirst(std::size_t count) {
        std::vector<bool> flags(count, false);
        flags[0] = true;
        return flags;
    }
    DataStorage* store = nullptr;
};

// The fields are dirtied first to tell the two kinds apart: Coin goes from 99 back to 0 because it
// is stored, while LevelCoin and EnemyOutfit have no part in loading and keep 5 and 4.
TEST_F(DataStorageTest, FirstStartWithAnEmptyStoreLoadsTheDefaults) {
    store->Coin = 99;
    store->LevelCoin = 5;
    store->EnemyOutfit = 4;
    store->LoadData();
    EXPECT_EQ(store->Coin, 0);
    EXPECT_EQ(store->GoldBar, 0);
    EXPECT_EQ(store->LevelNumber, 0);
    EXPECT_EQ(store->UnlockedLevelNumber, 0);
    EXPECT_EQ(store->m_UnlockCounter, 0);
    EXPECT_EQ(store->m_NewUnlock, 0) << "an absent key loads as 0, not -1";
    EXPECT_EQ(store->Skin, 0);
    EXPECT_EQ(store->Outfit, 0);
    EXPECT_EQ(store->Ball, 0);
    EXPECT_EQ(store->m_LastPrice_Outfit, 1000);
    EXPECT_EQ(store->m_LastPrice_Ball, 1000);
    EXPECT_EQ(store->m_LastPrice_Skin, 1000);
    EXPECT_FALSE(store->MuteMusic);
    EXPECT_EQ(store->Unlocks_Skins, OnlyFirst(8));
    EXPECT_EQ(store->Unlocks_Outfits, OnlyFirst(11));
    EXPECT_EQ(store->Unlocks_Balls, OnlyFirst(12));
    EXPECT_TRUE(store->Purchased_Skins[0]);
    EXPECT_EQ(store->LevelCoin, 5) << "working values are not touched by a load";
    EXPECT_EQ(store->EnemyOutfit, 4);
}

// One row of the load table: the keys to seed, the field to read and the value it must have. Flags
// are read as 0 or 1 so that one int fits every row. The name becomes part of the test's name, so
// it must be unique and use only letters and digits.
struct LoadCase {
    const char* name;
    std::map<std::string, int> stored;
    std::function<int(const DataStorage&)> field;
    int expected;
};

// Deriving from the fixture gives each row its own asset, so no row sees what another seeded.
class DataStorageLoadTest : public DataStorageTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DataStorageLoadTest, LoadCorrectsOnlyWhatItShould) {
    const LoadCase& c = GetParam();
    Stored(c.stored);
    store->LoadData();
    EXPECT_EQ(c.field(*store), c.expected);
}

// The rows pair each correction with a neighbour that must stay untouched. An unlocked level below
// the current one is raised to it (3 with level 7 gives 7), but 9 with level 2 stays. Prices are
// held within 1000 to 10000, so 500 becomes 1000 and 20000 becomes 10000. A flag counts as set
// only when exactly 1 is stored. Selections are not range-checked: skin 40 loads as 40 though
// there are 8 skins.
const LoadCase LoadCases[] = {
    {"UnlockedLevelRaisedToLevel",
     {{"LevelNumber", 7}, {"UnlockedLevelNumber", 3}},
     [](const DataStorage& d) { return d.UnlockedLevelNumber; },
     7},
    {"UnlockedLevelOneBelowLevelRaised",
     {{"LevelNumber", 7}, {"UnlockedLevelNumber", 6}},
     [](const DataStorage& d) { return d.UnlockedLevelNumber; },
     7},
    {"UnlockedLevelAboveLevelKept",
     {{"LevelNumber", 2}, {"UnlockedLevelNumber", 9}},
     [](const DataStorage& d) { return d.UnlockedLevelNumber; },
     9},
    {"PriceBelowRangeClamped",
     {{"m_LastPrice_Outfit", 500}},
     [](const DataStorage& d) { return d.m_LastPrice_Outfit; },
     1000},
    {"PriceAboveRangeClamped",
     {{"m_LastPrice_Ball", 20000}},
     [](const DataStorage& d) { return d.m_LastPrice_Ball; },
     10000},
    {"PriceInRangeKept", {{"m_LastPrice_Skin", 1700}}, [](const DataStorage& d) { return d.m_LastPrice_Skin; }, 1700},
    {"UnlockOfTwoIsNotOwned", {{"Unlocks_Balls3", 2}}, [](const DataStorage& d) { return int(d.Unlocks_Balls[3]); }, 0},
    {"UnlockOfOneIsOwned", {{"Unlocks_Balls3", 1}}, [](const DataStorage& d) { return int(d.Unlocks_Balls[3]); }, 1},
    {"MuteOfTwoIsNotMuted", {{"MuteMusic", 2}}, [](const DataStorage& d) { return int(d.MuteMusic); }, 0},
    {"FirstItemOwnedEvenWhenStoredZero",
     {{"Unlocks_Skins0", 0}},
     [](const DataStorage& d) { return int(d.Unlocks_Skins[0]); },
     1},
    {"LastOutfitKeyEndsInTen",
     {{"Unlocks_Outfits10", 1}},
     [](const DataStorage& d) { return int(d.Unlocks_Outfits[10]); },
     1},
    {"LastBallKeyEndsInEleven",
     {{"Unlocks_Balls11", 1}},
     [](const DataStorage& d) { return int(d.Unlocks_Balls[11]); },
     1},
    {"StoredSelectionTakenAsItIs", {{"Skin", 40}}, [](const DataStorage& d) { return d.Skin; }, 40},
    {"StoredNewUnlockRead", {{"m_NewUnlock", -1}}, [](const DataStorage& d) { return d.m_NewUnlock; }, -1},
};

INSTANTIATE_TEST_SUITE_P(Keys, DataStorageLoadTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The two seeded values are ones that loading corrects, so the save must write the corrected 1000
// and 1, not the 500 and 0 that were stored.
TEST_F(DataStorageTest, SaveWritesAllFortyFourKeysAsInMemoryAndFlushes) {
    Stored({{"m_LastPrice_Outfit", 500}, {"Unlocks_Skins0", 0}});
    store->LoadData();
    store->Coin = 321;
    store->GoldBar = 2;
    store->LevelNumber = 5;
    store->UnlockedLevelNumber = 6;
    store->m_UnlockCounter = 3;
    store->m_NewUnlock = 4;
    store->Skin = 1;
    store->Outfit = 2;
    store->Ball = 3;
    store->m_LastPrice_Ball = 1100;
    store->MuteMusic = true;
    store->Unlocks_Outfits[10] = true;
    store->SaveData();

    const std::map<std::string, int> expected = {{"Coin", 321},
                                                 {"GoldBar", 2},
                                                 {"Skin", 1},
                                                 {"Outfit", 2},
                                                 {"Ball", 3},
                                                 {"m_LastPrice_Outfit", 1000},
                                                 {"m_LastPrice_Ball", 1100},
                                                 {"m_LastPrice_Skin", 1000},
                                                 {"LevelNumber", 5},
                                                 {"UnlockedLevelNumber", 6},
                                                 {"m_UnlockCounter", 3},
                                                 {"m_NewUnlock", 4},
                                                 {"MuteMusic", 1}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Saved(key), value) << key;
    int itemKeys = 0;
    for (const auto& [prefix, count] : {std::pair{"Unlocks_Skins", 8}, {"Unlocks_Outfits", 11}, {"Unlocks_Balls", 12}})
        for (int i = 0; i < count; ++i, ++itemKeys) {
            const std::string key = prefix + std::to_string(i);
            // Item 0 of each list is owned after any load, and outfit 10 was set by hand above;
            // the other 29 item keys must be written as 0.
            const bool owned = i == 0 || key == "Unlocks_Outfits10";
            EXPECT_EQ(Saved(key), owned ? 1 : 0) << key;
        }
    // 13 single values plus 8 + 11 + 12 item flags make 44. A new stored field needs its key added
    // above and this total raised.
    EXPECT_EQ(static_cast<int>(expected.size()) + itemKeys, 44);
    // Saving must also flush, or progress would sit in memory and be lost if the game were killed.
    EXPECT_FALSE(engine.Preferences().HasUnflushedChanges());
}

// With no save in between, the second load finds the store still empty, so the fields fall back to
// their defaults instead of keeping the changes.
TEST_F(DataStorageTest, UnsavedChangesAreDiscardedByTheNextLoad) {
    store->LoadData();
    store->Coin = 50;
    store->Unlocks_Balls[2] = true;
    store->LoadData();
    EXPECT_EQ(store->Coin, 0);
    EXPECT_FALSE(store->Unlocks_Balls[2]);
}

// The seeded values are ones that loading leaves alone (9 is above level 8, 1300 is within the
// price range), so any difference afterwards comes from the reset. It also saves by itself, as the
// keys read 0 without a SaveData call here.
TEST_F(DataStorageTest, ResetDateClearsCoinsAndLevelOnlyAndSaves) {
    Stored({{"Coin", 500},
            {"LevelNumber", 8},
            {"UnlockedLevelNumber", 9},
            {"GoldBar", 2},
            {"Skin", 3},
            {"m_LastPrice_Skin", 1300},
            {"Unlocks_Skins3", 1}});
    store->LoadData();
    store->ResetDate();
    EXPECT_EQ(Saved("Coin"), 0);
    EXPECT_EQ(Saved("LevelNumber"), 0);
    EXPECT_EQ(store->UnlockedLevelNumber, 9);
    EXPECT_EQ(store->GoldBar, 2);
    EXPECT_EQ(store->Skin, 3);
    EXPECT_EQ(store->m_LastPrice_Skin, 1300);
    EXPECT_TRUE(store->Unlocks_Skins[3]);
    EXPECT_EQ(Saved("UnlockedLevelNumber"), 9);
}

TEST_F(DataStorageTest, InternetCheckFollowsTheReachabilityOfThePlatform) {
    using Platform::NetworkReachability;
    // Mobile data counts as internet just as a local network does; only NotReachable gives false.
    for (auto [reachability, expected] : {std::pair{NetworkReachability::NotReachable, false},
                                          {NetworkReachability::ReachableViaCarrierDataNetwork, true},
                                          {NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        engine.App().OverrideReachability(reachability);
        EXPECT_EQ(store->CheckInternet(), expected);
    }
}

}  // namespace
