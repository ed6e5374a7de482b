// What a save costs: the progress store writes its 44 keys and flushes them
// in one durable transaction. Saves come on level ends and shop actions.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "BenchEngine.h"
#include "Data/DataStorage.h"
#include "Platform/Core/Engine.h"

namespace {

using Dunro::Brindle::Data::DataStorage;

std::filesystem::path FreshFolder() {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brindle-save-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_SaveProgress(benchmark::State& state) {
    const std::filesystem::path folder = FreshFolder();
    {
        Platform::EngineSettings settings = BrindleBench::QuietSettings();
        settings.preferencesFile = folder / "preferences.sqlite";
        Platform::Engine engine(settings);
        auto& store =
            static_cast<DataStorage&>(engine.Content().AddAsset("data/DataStorage", std::make_unique<DataStorage>()));
        store.LoadData();
        for (auto _ : state) {
            // A won level: every save changes at least the coins and the level.
            store.Coin += 10;
            store.LevelNumber += 1;
            store.SaveData();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
