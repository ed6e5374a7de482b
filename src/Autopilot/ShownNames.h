#pragma once
// What the autopilot reads off the screen, by the names a player would see:
// the screens and their buttons (found by object name below the screen's
// root, at any depth), and the tags and names of what lies on the track.
// The one table to change when a screen or a prop is renamed.

#include <array>
#include <string_view>

namespace Brindle {

struct ShownNames {
    // Screens: roots by their path from the scene's top.
    static constexpr std::string_view LevelStartScreen = "UI/LevelStartUI";
    static constexpr std::string_view InGameScreen = "UI/InGameUI";
    static constexpr std::string_view WinScreen = "UI/WinUI";
    static constexpr std::string_view LoseScreen = "UI/LoseUI";
    static constexpr std::string_view RewardScreen = "UI/RandomRewardUI";

    // Buttons: object names below their screen's root.
    static constexpr std::string_view WinContinue = "Continue";
    static constexpr std::string_view LoseRetry = "Retry";
    static constexpr std::string_view RewardContinue = "Continue";
    static constexpr std::array<std::string_view, 9> RewardBoxes{"Box_0", "Box_1", "Box_2", "Box_3", "Box_4",
                                                                 "Box_5", "Box_6", "Box_7", "Box_8"};

    // The track: tags, and names of what carries none.
    static constexpr std::string_view RunnerTag = "Player";
    static constexpr std::string_view ObstacleTag = "Block";
    static constexpr std::string_view EnemyTag = "Enemy";
    static constexpr std::string_view TeammateTag = "NPC";
    static constexpr std::array<std::string_view, 3> PickupNames{"Coin", "GoldBar", "Key"};
    static constexpr std::string_view FinishLine = "FinishLine";
    static constexpr std::string_view ShootTarget = "ShootTarget";
};

}  // namespace Brindle
