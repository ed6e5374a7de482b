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

    // The menu scene's screens.
    static constexpr std::string_view StartScreen = "UI/StartUI";
    static constexpr std::string_view LevelsScreen = "UI/LevelsUI";
    static constexpr std::string_view LoadingScreen = "UI/LoadingUI";

    // The shops, in the order they are visited: what the game calls the
    // items, the card of the pre-level screen that opens the shop, its root.
    struct Shop {
        std::string_view noun;
        std::string_view card;
        std::string_view screen;
    };
    static constexpr std::array<Shop, 3> Shops{{{"skin", "Btn_Skins", "UI/SkinUI"},
                                                {"outfit", "Btn_Outfits", "UI/TeamUI"},
                                                {"ball", "Btn_Balls", "UI/BallUI"}}};
    // In a shop: item i's card ("Item_3") and the lock on it, the buy button
    // and the price written on it, the coins, the way out.
    static constexpr std::string_view ShopItemPrefix = "Item_";
    static constexpr std::string_view ShopItemLock = "Lock";
    static constexpr std::string_view ShopBuy = "BtnUnlock";
    static constexpr std::string_view ShopPrice = "Label";
    static constexpr std::string_view ShopCoins = "CoinAmount";
    static constexpr std::string_view ShopBack = "Back";

    // Buttons: object names below their screen's root.
    static constexpr std::string_view StartPlay = "Play";
    static constexpr std::string_view WinContinue = "Continue";
    static constexpr std::string_view LoseRetry = "Retry";
    static constexpr std::string_view RewardContinue = "Continue";
    static constexpr std::array<std::string_view, 9> RewardBoxes{"Box_0", "Box_1", "Box_2", "Box_3", "Box_4",
                                                                 "Box_5", "Box_6", "Box_7", "Box_8"};

    // What the player remembers rather than sees: the level he was on, as
    // the progress store keeps it (counting from 0), to find in the grid.
    static constexpr std::string_view LevelPlayedKey = "LevelNumber";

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
