// The game killed at any moment while it saves must come back with one whole
// save: a child process saves progress in a loop and is killed without
// warning; then the store is opened and every one of the 44 keys must belong
// to the same save, the last one that finished or the one that was under way.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Data/DataStorage.h"
#include "Platform/Core/Engine.h"
#include "Platform/Services/PreferenceStore.h"

namespace {

using Dunro::Brindle::Data::DataStorage;
namespace fs = std::filesystem;

constexpr int Rounds = 50;
constexpr int LongestDelayMilliseconds = 30;
// Each stored number is its save's counter plus a step of this per key, so a
// key left over from another save shows.
constexpr int KeyStep = 1'000'000;

struct IntField {
    const char* key;
    int DataStorage::*field;
};

// "Coin" first: it holds the save's counter itself.
const IntField IntFields[] = {
    {"Coin", &DataStorage::Coin},
    {"GoldBar", &DataStorage::GoldBar},
    {"Skin", &DataStorage::Skin},
    {"Outfit", &DataStorage::Outfit},
    {"Ball", &DataStorage::Ball},
    {"m_LastPrice_Outfit", &DataStorage::m_LastPrice_Outfit},
    {"m_LastPrice_Ball", &DataStorage::m_LastPrice_Ball},
    {"m_LastPrice_Skin", &DataStorage::m_LastPrice_Skin},
    {"LevelNumber", &DataStorage::LevelNumber},
    {"UnlockedLevelNumber", &DataStorage::UnlockedLevelNumber},
    {"m_UnlockCounter", &DataStorage::m_UnlockCounter},
    {"m_NewUnlock", &DataStorage::m_NewUnlock},
};

struct FlagField {
    const char* prefix;
    std::vector<bool> DataStorage::*flags;
    int count;
};

const FlagField FlagFields[] = {
    {"Unlocks_Skins", &DataStorage::Unlocks_Skins, DataStorage::SkinCount},
    {"Unlocks_Outfits", &DataStorage::Unlocks_Outfits, DataStorage::OutfitCount},
    {"Unlocks_Balls", &DataStorage::Unlocks_Balls, DataStorage::BallCount},
};

int IntOf(int save, int slot) { return save + slot * KeyStep; }
// Neighbouring saves differ in most flags, and every flag changes within three saves.
bool FlagOf(int save, int slot) { return (save + slot) % 3 == 0; }

// Every stored key and the value save number `save` writes under it.
std::map<std::string, int> SaveContents(int save) {
    std::map<std::string, int> contents;
    int slot = 0;
    for (const IntField& field : IntFields) contents[field.key] = IntOf(save, slot++);
    contents["MuteMusic"] = FlagOf(save, slot++) ? 1 : 0;
    for (const FlagField& field : FlagFields)
        for (int i = 0; i < field.count; ++i) contents[field.prefix + std::to_string(i)] = FlagOf(save, slot++) ? 1 : 0;
    return contents;
}

void FillFields(DataStorage& storage, int save) {
    int slot = 0;
    for (const IntField& field : IntFields) storage.*field.field = IntOf(save, slot++);
    storage.MuteMusic = FlagOf(save, slot++);
    for (const FlagField& field : FlagFields) {
        std::vector<bool>& flags = storage.*field.flags;
        flags.assign(static_cast<std::size_t>(field.count), false);
        for (int i = 0; i < field.count; ++i) flags[static_cast<std::size_t>(i)] = FlagOf(save, slot++);
    }
}

bool WriteNumber(int fd, int number) { return write(fd, &number, sizeof number) == sizeof number; }

bool ReadNumber(int fd, int& number) {
    ssize_t got = 0;
    while ((got = read(fd, &number, sizeof number)) < 0 && errno == EINTR) {
    }
    return got == sizeof number;
}

// The game, saving without pause: it tells the parent the save it loaded,
// then the number of every save that finished. It never returns, and leaves
// with _exit so that nothing of the test runner runs in it.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int reports) {
    Platform::EngineSettings settings;
    settings.preferencesFile = file;
    settings.echoLog = false;
    Platform::Engine engine(settings);
    auto& storage =
        static_cast<DataStorage&>(engine.Content().AddAsset("data/DataStorage", std::make_unique<DataStorage>()));
    storage.LoadData();
    if (engine.GetLog().ErrorCount() != 0 || !WriteNumber(reports, storage.Coin)) _exit(3);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int save = storage.Coin + 1; std::chrono::steady_clock::now() < giveUp; ++save) {
        FillFields(storage, save);
        storage.SaveData();
        if (engine.GetLog().ErrorCount() != 0 || !WriteNumber(reports, save)) _exit(4);
    }
    _exit(5);
}

class ProgressCrashTest : public ::testing::Test {
protected:
    ProgressCrashTest() {
        std::string pattern = (fs::temp_directory_path() / "brindle-crash-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        file = folder / "preferences.sqlite";
    }
    ~ProgressCrashTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The save the store holds now: 0 for none at all.
    int FoundSave() {
        Platform::Log log;
        log.SetEcho(false);
        Platform::PreferenceStore store(log, file);
        EXPECT_EQ(log.ErrorCount(), 0u) << (log.Lines().empty() ? "" : log.Lines().back().text);
        const bool saved = store.HasKey("Coin");
        const int save = saved ? store.GetInt("Coin") : 0;
        std::string mixed;
        for (const auto& [key, value] : SaveContents(save)) {
            if (!saved && store.HasKey(key))
                mixed += " " + key + " (present without a save)";
            else if (saved && (!store.HasKey(key) || store.GetInt(key, -1) != value))
                mixed += " " + key + "=" + std::to_string(store.GetInt(key, -1)) + " (save " + std::to_string(save) +
                         " wrote " + std::to_string(value) + ")";
        }
        EXPECT_EQ(mixed, "") << "keys from another save than the one in Coin";
        return save;
    }

    bool AnythingSetAside() const {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
        return false;
    }

    fs::path folder;
    fs::path file;
};

TEST_F(ProgressCrashTest, AKilledSaveLeavesTheLastWholeSaveOrTheOneUnderWay) {
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delay(0, LongestDelayMilliseconds);
    int stored = 0;
    int cutOff = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            SaveUntilKilled(file, channel[1]);
        }
        close(channel[1]);

        int loaded = -1;
        const bool started = ReadNumber(channel[0], loaded);
        if (started) std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int finished = stored;
        for (int save = 0; ReadNumber(channel[0], save);) finished = save;
        close(channel[0]);

        ASSERT_TRUE(started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game stopped by itself (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
        EXPECT_EQ(loaded, stored) << "the game loaded another save than the one on disk";
        const int found = FoundSave();
        EXPECT_TRUE(found == finished || found == finished + 1)
            << "found save " << found << ", the last finished one was " << finished;
        ASSERT_FALSE(AnythingSetAside());
        if (found == finished + 1) ++cutOff;
        stored = found;
    }
    EXPECT_GT(stored, 0) << "no save ever finished: the kills came too early to test anything";
    RecordProperty("saves", stored);
    RecordProperty("killedAfterCommitBeforeReport", cutOff);
}

}  // namespace
