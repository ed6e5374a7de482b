/*
 * Plays prefabs that each lack one field or component through the situation where it is needed,
 * and checks that the game carries on and logs the gap once. Each row names the prefab, the text
 * to find in the log, the kind of play and the coin totals to expect. PlayThrough stages the play,
 * LinesNaming searches the log, and the test runs every row twice so that a repeated message would
 * be caught. A last test looks at the visible behaviour of two of these prefabs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gameplay/Coin_A.h"
#include "Gameplay/FloorButton.h"
#include "Gameplay/ScoreText.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "game/Gameplay/PickFixture.h"

namespace {

using namespace BrindleTest;
using Platform::Vec3;

// What the faulty template is put through, as in play.
enum class Play { Pickup, HitByBall, Popup, Stepped };

// Both numbers are totals after two copies have been played: 20 coins come from two pickups
// together, and 2 waiting coins from two targets hit.
struct Fault {
    const char* prefab;  // under prefabs/faults/, and the object's name
    // Text looked for in the log line. Where a whole component is absent it is the component's
    // type name, such as "AudioSource" or "MeshRenderer".
    const char* field;
    Play play;
    // Coins of the level afterwards, and waiting coins left in the scene.
    int levelCoin;
    std::size_t coinsLeft;
};

class MissingFieldTest : public PickFixture, public ::testing::WithParamInterface<Fault> {
protected:
    void SetUp() override { StartTrack(); }

    void PlayThrough(const Fault& row) {
        const std::string prefab = std::string("prefabs/faults/") + row.prefab;
        switch (row.play) {
            case Play::Pickup:
                Place(prefab, {0, 0, 1});
                Run(1.0);
                break;
            case Play::HitByBall: {
                Place(prefab, {3, 1, 20});
                // The ball begins five units short and gets one step there, so that its move onto
                // the target is an arrival and not an overlap from the start.
                Platform::GameObject& ball = Ball({3, 1, 15});
                Step();
                ball.GetTransform().SetPosition({3, 1, 20});
                Run(1.0);
                break;
            }
            case Play::Popup:
                Place(prefab, {0, 1, 0});
                Run(1.0);
                break;
            case Play::Stepped: {
                Place(prefab, {10, 0, 20});
                // Stood on and left, for the buttons.
                Platform::GameObject& body = Body("Player", {10, 0, 20});
                Run(0.5);
                // Moved 20 units on to step off again, which a prefab such as
                // HoldButtonWithoutReleaseSound needs, as its sound belongs to the release.
                body.GetTransform().SetPosition({10, 0, 40});
                Run(0.5);
                break;
            }
        }
    }

    // Counts lines that hold both texts. The object's name is searched with its quotes, so a
    // longer name that merely contains it does not match; the field may stand anywhere in the
    // line.
    std::size_t LinesNaming(const std::string& object, const std::string& field) {
        std::size_t count = 0;
        for (const auto& line : engine.GetLog().Lines())
            count +=
                line.text.find('"' + object + '"') != std::string::npos && line.text.find(field) != std::string::npos;
        return count;
    }
};

TEST_P(MissingFieldTest, OneLineNamesTheObjectAndTheFieldAndPlayGoesOn) {
    const Fault& row = GetParam();
    PlayThrough(row);
    PlayThrough(row);  // a second copy says nothing new
    // Exactly one: 0 would mean that the gap went unreported, and 2 that the second copy reported
    // it again.
    EXPECT_EQ(LinesNaming(row.prefab, row.field), 1u);
    EXPECT_EQ(store->LevelCoin, row.levelCoin);
    std::vector<Dunro::Brindle::Gameplay::Coin_A*> coins;
    engine.ActiveScene().FindComponents(coins);
    EXPECT_EQ(coins.size(), row.coinsLeft);
}

// The rows also show how far play gets without each part. A coin lacking its model, curve or
// particle still pays, while one lacking the store pays nothing yet is still gone afterwards. A
// target lacking its particle still drops its coin, but without the items or the coin template
// there is none to drop.
INSTANTIATE_TEST_SUITE_P(
    Rows, MissingFieldTest,
    ::testing::Values(Fault{"CoinWithoutModel", "m_Model", Play::Pickup, 20, 0},
                      Fault{"CoinWithoutMoveCurve", "m_MoveCurve", Play::Pickup, 20, 0},
                      Fault{"CoinWithoutPickParticle", "m_PickParticle", Play::Pickup, 20, 0},
                      Fault{"CoinWithoutDataStorage", "m_DataStorage", Play::Pickup, 0, 0},
                      Fault{"GoldBarWithoutDataStorage", "m_DataStorage", Play::Pickup, 0, 0},
                      Fault{"HitTargetWithoutParticle", "m_HitParticle", Play::HitByBall, 0, 2},
                      Fault{"HitTargetWithoutItems", "m_Items", Play::HitByBall, 0, 0},
                      Fault{"HitTargetWithoutCoinTemplate", "m_PickupTemplate_Coin", Play::HitByBall, 0, 0},
                      Fault{"ScoreTextWithoutCurve", "m_ScaleCurve", Play::Popup, 0, 0},
                      Fault{"ButtonWithoutPlate", "m_ButtonBase", Play::Stepped, 0, 0},
                      Fault{"ButtonWithoutAudioSource", "AudioSource", Play::Stepped, 0, 0},
                      Fault{"ButtonWithoutPressSound", "m_PressSound", Play::Stepped, 0, 0},
                      Fault{"HoldButtonWithoutReleaseSound", "m_ReleaseSound", Play::Stepped, 0, 0},
                      Fault{"RotationCurveWithoutCurve", "m_Curve", Play::Stepped, 0, 0},
                      Fault{"MarkerWithoutRenderer", "MeshRenderer", Play::Stepped, 0, 0}),
    [](const auto& info) { return std::string(info.param.prefab); });

// Safe defaults that can be seen, beyond the line on the log.
TEST_F(MissingFieldTest, APopupWithoutCurveKeepsItsSizeAndAButtonWithoutPlateStillPresses) {
    auto& popup = PlaceWith<ScoreText>("prefabs/faults/ScoreTextWithoutCurve", {0, 1, 0});
    auto& button = PlaceWith<Orv::Pallox::Gameplay::FloorButton>("prefabs/faults/ButtonWithoutPlate", {10, 0, 20});
    Body("NPC", {10, 0, 20});
    Run(1.0);
    EXPECT_EQ(popup.GetTransform().LocalScale(), Vec3(1.0f));
    // Placed at y = 1, the popup still rises one unit in the second that is run; only the scaling
    // depends on the curve.
    EXPECT_NEAR(popup.GetTransform().Position().y, 2.0f, 1e-5f);
    // The press registers and its sound plays once although there is no plate to move.
    EXPECT_TRUE(button.m_Touched);
    EXPECT_EQ(engine.GetAudio().PlayCount("ButtonPress"), 1u);
}

}  // namespace
