// The level label of every screen that shows one, in English and in
// Persian: "Level " and the number, or the number followed by two spaces and
// the pre-shaped Persian word. The win screen names the next level in
// English and the level just won in Persian.

#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

enum class Screen { PreLevel, InGame, Win, Lose };

struct LabelCase {
    const char* name;
    Screen screen;
    LanguageCode language;
    int levelNumber;  // stored when the scene starts
    const char* label;
};

const LabelCase Labels[] = {
    {"PreLevelEnglish", Screen::PreLevel, LanguageCode::EN, 0, "Level 1"},
    {"PreLevelPersian", Screen::PreLevel, LanguageCode::FA, 0, "1  ﻪﻠﺣﺮﻣ"},
    {"InGameEnglish", Screen::InGame, LanguageCode::EN, 0, "Level 1"},
    {"InGamePersian", Screen::InGame, LanguageCode::FA, 0, "1  ﻪﻠﺣﺮﻣ"},
    {"InGamePersianTwoDigits", Screen::InGame, LanguageCode::FA, 2, "3  ﻪﻠﺣﺮﻣ"},
    {"LoseEnglish", Screen::Lose, LanguageCode::EN, 2, "Level 3"},
    {"LosePersian", Screen::Lose, LanguageCode::FA, 2, "3  ﻪﻠﺣﺮﻣ"},
    // Won level index 2: the number has moved on to 3.
    {"WinEnglishNamesTheNextLevel", Screen::Win, LanguageCode::EN, 2, "Level 4"},
    {"WinPersianNamesTheLevelWon", Screen::Win, LanguageCode::FA, 2, "3  ﻪﻠﺣﺮﻣ"},
};

const char* LabelPath(Screen screen) {
    switch (screen) {
        case Screen::PreLevel:
            return "UI/LevelStartUI/Level";
        case Screen::InGame:
            return "UI/InGameUI/Level";
        case Screen::Win:
            return "UI/WinUI/Panel/Level";
        case Screen::Lose:
            return "UI/LoseUI/Panel/Level";
    }
    return "";
}

class LevelLabelTest : public ScreenFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LevelLabelTest, ShowsTheNumberInTheLanguageInForce) {
    const LabelCase& c = GetParam();
    ASSERT_TRUE(engine.Localization().SwitchLanguage(c.language));
    engine.Preferences().SetInt("LevelNumber", c.levelNumber);
    StartGame();
    if (c.screen != Screen::PreLevel) StartLevel();
    if (c.screen == Screen::Win) WinLevel();
    if (c.screen == Screen::Lose) LoseLevel();
    Frames();
    EXPECT_EQ(TextOf(LabelPath(c.screen)), c.label);
}

INSTANTIATE_TEST_SUITE_P(UI, LevelLabelTest, ::testing::ValuesIn(Labels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
