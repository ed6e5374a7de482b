// The record of played sounds keeps the last plays, oldest first, however
// many came before; its ring never grows.

#include "Platform/Audio/PlayedSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BrindleTest {
namespace {

std::vector<std::string> Names(const Platform::PlayedSounds& played) {
    std::vector<std::string> names;
    for (const auto& sound : played) names.push_back(sound.clip);
    return names;
}

TEST(PlayedSoundsTest, KeepsTheLastPlaysOldestFirstAndForgetsThemWhenCleared) {
    Platform::PlayedSounds played(3);
    played.Add({"Click"});
    played.Add({"Pick1"});
    EXPECT_EQ(Names(played), (std::vector<std::string>{"Click", "Pick1"}));
    for (const char* name : {"LevelWin", "LevelLose", "Click"}) played.Add({name});
    EXPECT_EQ(Names(played), (std::vector<std::string>{"LevelWin", "LevelLose", "Click"}));
    EXPECT_EQ(played[0].clip, "LevelWin");
    EXPECT_EQ(played.back().clip, "Click");
    played.Clear();
    EXPECT_TRUE(played.empty());
    played.Add({"Pick1"});
    EXPECT_EQ(Names(played), (std::vector<std::string>{"Pick1"}));
}

}  // namespace
}  // namespace BrindleTest
