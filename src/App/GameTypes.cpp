/*
 * Connects the game's classes to the engine's content system and reports which scenes the game
 * loads from code. RegisterGameTypes fills a registry that the caller owns, with data assets and
 * components going in through separate calls. ScenesLoadedByCode hands back a fixed table that
 * pairs a scene name with a description of what loads it. The two functions share no state, and
 * neither creates a component or loads a scene itself.
 */
#include "App/GameTypes.h"

#include "Ads/ZefaMainControl.h"
#include "Audio/MusicPlayer.h"
#include "Audio/SoundGallery.h"
#include "Data/Ball.h"
#include "Data/DataStorage.h"
#include "Data/DataStorageLoader.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Data/StoreLinks.h"
#include "Gameplay/Ball.h"
#include "Gameplay/CameraControl.h"
#include "Gameplay/Coin_A.h"
#include "Gameplay/Enemy.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/FloorButton.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/GoalTrigger.h"
#include "Gameplay/GoldBar_A.h"
#include "Gameplay/HitScoreObject.h"
#include "Gameplay/InvisibleAtStart.h"
#include "Gameplay/Key.h"
#include "Gameplay/Level.h"
#include "Gameplay/PickupBase.h"
#include "Gameplay/Player.h"
#include "Gameplay/PlayerStartPoint.h"
#include "Gameplay/RotationCurve.h"
#include "Gameplay/ScoreText.h"
#include "Gameplay/ShootTarget.h"
#include "Gameplay/Spin.h"
#include "Gameplay/Swing_A.h"
#include "Gameplay/Teammate.h"
#include "Gameplay/TouchControl.h"
#include "Localization/LanguageSwitcher.h"
#include "Localization/LocalizedAsset.h"
#include "Localization/LocalizedText.h"
#include "Platform/Content/ComponentRegistry.h"
#include "Platform/Content/ContentLibrary.h"
#include "UI/BallsUI.h"
#include "UI/Btn_Level.h"
#include "UI/CanvasSizeFix.h"
#include "UI/InGameUI.h"
#include "UI/LevelStartUI.h"
#include "UI/LevelsUI.h"
#include "UI/LoadingUI.h"
#include "UI/LoseUI.h"
#include "UI/RandomRewardUI.h"
#include "UI/RateQuestionUI.h"
#include "UI/RewardUnockUI.h"
#include "UI/SkinsUI.h"
#include "UI/SplashAnimationBase.h"
#include "UI/SplashScreenControl.h"
#include "UI/StartUI.h"
#include "UI/TeamsUI.h"
#include "UI/UIAnimation_Shake_A.h"
#include "UI/UIAnimation_Shake_B.h"
#include "UI/UIAnimation_Spin.h"
#include "UI/UIControl.h"
#include "UI/WinUI.h"

namespace Brindle {

namespace Data = Dunro::Brindle::Data;
namespace Gameplay = Dunro::Brindle::Gameplay;
namespace UI = Dunro::Brindle::UI;

// The classes are passed as template arguments, so a renamed or deleted class stops the build
// here. A new class that nobody adds to this list still compiles, and is simply never registered
// by this function. Registration has to come before the first scene is loaded.
void RegisterGameTypes(Platform::ComponentRegistry& registry) {
    registry.AddAsset<Data::DataStorage>();
    registry.AddAsset<Data::Items>();
    registry.AddAsset<Data::PlayerSkin>();
    registry.AddAsset<Data::Outfit>();
    registry.AddAsset<Data::Ball>();
    registry.AddAsset<Data::StoreLinks>();
    // This one shares the Data namespace with the assets above but is a component, so the
    // namespace alone does not tell which call a class needs.
    registry.AddComponent<Data::DataStorageLoader>();

    // Not the Data::Ball registered above as an asset: these are two separate classes that share a
    // short name, so the qualifier decides which one is meant.
    registry.AddComponent<Gameplay::Ball>();
    registry.AddComponent<Gameplay::CameraControl>();
    registry.AddComponent<Gameplay::Enemy>();
    registry.AddComponent<Gameplay::FinishLine>();
    registry.AddComponent<Gameplay::GameControl>();
    registry.AddComponent<Gameplay::GoalTrigger>();
    registry.AddComponent<Gameplay::Level>();
    registry.AddComponent<Gameplay::Player>();
    registry.AddComponent<Gameplay::PlayerStartPoint>();
    registry.AddComponent<Gameplay::ShootTarget>();
    registry.AddComponent<Gameplay::Teammate>();
    // Written without Gameplay:: because that alias stands for Dunro::Brindle::Gameplay, while
    // this name is looked up from the enclosing Brindle namespace outwards. The header's folder
    // does not tell the namespace.
    registry.AddComponent<TouchControl>();

    // Pickups, score popups, moving obstacles and props.
    registry.AddComponent<Gameplay::Coin_A>();
    registry.AddComponent<Gameplay::GoldBar_A>();
    registry.AddComponent<Gameplay::HitScoreObject>();
    registry.AddComponent<Gameplay::Key>();
    registry.AddComponent<Gameplay::PickupBase>();
    registry.AddComponent<InvisibleAtStart>();
    // Spelled out in full because the Gameplay alias leads to Dunro::Brindle::Gameplay, a
    // different namespace from this one.
    registry.AddComponent<Orv::Pallox::Gameplay::FloorButton>();
    registry.AddComponent<RotationCurve>();
    registry.AddComponent<ScoreText>();
    registry.AddComponent<Spin>();
    registry.AddComponent<Swing_A>();

    registry.AddComponent<UI::CanvasSizeFix>();
    registry.AddComponent<UI::InGameUI>();
    registry.AddComponent<UI::LevelStartUI>();
    registry.AddComponent<UI::LoseUI>();
    registry.AddComponent<UI::RandomRewardUI>();
    registry.AddComponent<UI::RewardUnockUI>();
    registry.AddComponent<UI::UIControl>();
    registry.AddComponent<UI::WinUI>();
    registry.AddComponent<SplashAnimationBase>();
    registry.AddComponent<SplashScreenControl>();
    registry.AddComponent<UI::UIAnimation_Shake_A>();
    registry.AddComponent<UI::UIAnimation_Shake_B>();
    registry.AddComponent<UI::UIAnimation_Spin>();
    // The shops.
    registry.AddComponent<UI::SkinsUI>();
    registry.AddComponent<UI::TeamsUI>();
    registry.AddComponent<UI::BallsUI>();
    registry.AddComponent<ZefaMainControl>();

    // The menu scene's screens.
    registry.AddComponent<UI::Btn_Level>();
    registry.AddComponent<UI::LevelsUI>();
    registry.AddComponent<UI::LoadingUI>();
    registry.AddComponent<UI::RateQuestionUI>();
    registry.AddComponent<UI::StartUI>();

    registry.AddComponent<MusicPlayer>();
    registry.AddComponent<SoundGallery>();

    registry.AddComponent<LanguageSwitcher>();
    registry.AddComponent<LocalizedAsset>();
    registry.AddComponent<LocalizedText>();
}

// The splash's next scene is content's own (m_NextSceneName), and so checked with the rest.
std::span<const Platform::SceneLoadedByCode> ScenesLoadedByCode() {
    // Static, because the returned span only points at these rows: an ordinary local array would
    // be gone once the function returns. Being constexpr, it also needs scene names that are
    // compile-time constants.
    static constexpr Platform::SceneLoadedByCode scenes[] = {
        {UI::UIControl::MenuScene, "the game scene's back and exit buttons"},
        {UI::Btn_Level::GameScene, "the level buttons of the menu"},
    };
    // The span takes its length from the array type, 2 for the rows above, so a row added there
    // reaches callers with no count to update.
    return scenes;
}

}  // namespace Brindle
