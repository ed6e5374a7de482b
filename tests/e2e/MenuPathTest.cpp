// The player's path through the menu scene, headless, from fresh progress:
// the start menu's play, level 1 in the grid, the loading screen and the
// game scene playing level 1; then the in-game back to the menu, its exit,
// the rate question's exit, and the game quits with the pick saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Services/PreferenceStore.h"
#include "e2e/BrindleProcess.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;

// Where the menu's and the game scene's buttons are drawn on a 1080 x 1920
// screen (pixels, origin lower left).
constexpr const char* Play = "540, 700";
constexpr const char* LevelOne = "140, 1545";
constexpr const char* StartTap = "540, 200";
constexpr const char* InGameBack = "115, 1665";
constexpr const char* MenuExit = "240, 275";
constexpr const char* QuestionExit = "540, 690";

std::string TapAt(double time, const char* at, int id) {
    std::ostringstream events;
    events << R"({"time": )" << time << R"(, "touch": {"id": )" << id << R"(, "phase": "down", "x": )"
           << std::string(at).substr(0, std::string(at).find(',')) << R"(, "y": )"
           << std::string(at).substr(std::string(at).find(',') + 2) << "}},\n"
           << R"({"time": )" << time + 0.1 << R"(, "touch": {"id": )" << id << R"(, "phase": "up"}})";
    return events.str();
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MenuPathTest : public ::testing::Test {
protected:
    // The timeline up to `end`, with the taps that fall before it.
    fs::path Timeline(double end) {
        const std::pair<double, const char*> taps[] = {{0.5, Play},       {1.0, LevelOne}, {4.0, StartTap},
                                                       {4.5, InGameBack}, {5.5, MenuExit}, {6.0, QuestionExit}};
        std::string events;
        int id = 0;
        for (const auto& [time, at] : taps)
            if (time + 0.1 < end) events += (events.empty() ? "" : ",\n") + TapAt(time, at, id++);
        const fs::path file = dir / ("path-" + std::to_string(static_cast<int>(end * 10)) + ".json");
        std::ofstream(file) << R"({"screen": [1080, 1920], "events": [)" << events << "], \"end\": " << end << "}";
        return file;
    }
    ProcessResult Run(double end, const fs::path& endState) {
        return RunBrindle({"--headless", "--scene", "StartMenu", "--data-dir", (dir / "data").string(), "--input",
                           Timeline(end).string(), "--end-state", endState.string()});
    }

    TempDir dir;
};

TEST_F(MenuPathTest, PlayLevelOneThenBackToTheMenuAndQuitThroughTheRateQuestion) {
    fs::create_directory(dir / "data");
    const ProcessResult loaded = Run(3.9, dir / "loaded.txt");
    ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
    const std::string inLevel = ReadAll(dir / "loaded.txt");
    EXPECT_NE(inLevel.find("scene \"Level_1\""), std::string::npos) << inLevel;
    EXPECT_NE(inLevel.find("level.state 0"), std::string::npos) << "on the pre-level screen\n" << inLevel;
    EXPECT_NE(inLevel.find("progress.LevelNumber 0"), std::string::npos) << "level 1 picked and saved\n" << inLevel;

    fs::remove_all(dir / "data");
    fs::create_directory(dir / "data");
    const ProcessResult quit = Run(20.0, dir / "quit.txt");
    ASSERT_EQ(quit.exitCode, 0) << quit.err;
    const std::string atQuit = ReadAll(dir / "quit.txt");
    EXPECT_NE(atQuit.find("scene \"StartMenu\""), std::string::npos) << "back in the menu\n" << atQuit;
    EXPECT_EQ(atQuit.find("clock 20"), std::string::npos) << "the rate question's exit ended the run\n" << atQuit;
    Platform::Log log;
    const Platform::PreferenceStore stored(log, dir / "data" / "preferences.sqlite");
    EXPECT_EQ(stored.GetInt("LevelNumber", -1), 0) << "the pick is in the file";
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace BrindleTest
