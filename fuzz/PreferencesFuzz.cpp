// The preferences file: the input is the whole of preferences.sqlite. It is
// opened as the game opens its store, every key the game reads is read as
// the game reads it, progress is written and flushed as a save does, and a
// flush that reports success must be found again when the file is reopened.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzScratchDir.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/PreferenceStore.h"

namespace {

// What the progress store reads; the unlock arrays are keys with an index.
constexpr std::array<std::string_view, 16> GameKeys = {"Coin",
                                                       "GoldBar",
                                                       "LevelNumber",
                                                       "UnlockedLevelNumber",
                                                       "m_UnlockCounter",
                                                       "m_NewUnlock",
                                                       "Skin",
                                                       "Outfit",
                                                       "Ball",
                                                       "m_LastPrice_Outfit",
                                                       "m_LastPrice_Ball",
                                                       "m_LastPrice_Skin",
                                                       "MuteMusic",
                                                       "Unlocks_Skins0",
                                                       "Unlocks_Outfits10",
                                                       "Unlocks_Balls11"};

constexpr std::string_view SavedKey = "LevelNumber";

// A fresh folder holding only the input as the store file.
std::filesystem::path PlaceStoreFile(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = BrindleFuzz::FuzzScratchDir::Path() / "data";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preferences.sqlite";
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", file.c_str());
        std::abort();
    }
    return file;
}

int ReadEveryKey(const Platform::PreferenceStore& store) {
    int sum = 0;
    for (const std::string_view key : GameKeys) {
        sum ^= store.GetInt(key, 0);
        sum ^= static_cast<int>(store.GetString(key).size());
        sum ^= store.HasKey(key) ? 1 : 0;
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = PlaceStoreFile(data, size);
    Platform::Log log;
    log.SetEcho(BrindleFuzz::FuzzScratchDir::ShowLog());
    int saved = 0;
    bool flushed = false;
    {
        Platform::PreferenceStore store(log, file);
        // Kept small: the check below reads it with a default one above it.
        saved = (ReadEveryKey(store) & 0xffff) + 1;
        store.SetInt(SavedKey, saved);
        store.SetString("Fuzz", "saved");
        flushed = store.Flush() && store.OnDisk();
    }
    if (!flushed) return 0;
    const Platform::PreferenceStore reopened(log, file);
    if (reopened.GetInt(SavedKey, saved + 1) != saved || reopened.GetString("Fuzz") != "saved") {
        std::fprintf(stderr, "fuzz: a flush reported success but the reopened store does not hold the save\n");
        std::abort();
    }
    return 0;
}
