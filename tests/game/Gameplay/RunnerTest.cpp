/*
 * Drives a runner through a level one frame at a time and reads his fields, transform and animator
 * afterwards. Most tests begin with StartLevel or StartRunning, and several then write state,
 * speed or position by hand so that a single frame shows the rule. Tests that change the skin call
 * BuildLevel, edit the template, run the first frame and only then look up the runner. Exact
 * comparisons rest on frame times such as 1/64 s or 1/32 s, which add up without rounding.
 */
#include <cmath>

#include "game/Gameplay/RunnerFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::GameControl;
using Gameplay::Player;
using Platform::Vec3;
namespace Math = Platform::Math;

class RunnerTest : public RunnerFixture {
protected:
    // The angle of the runner's heading off +z, in degrees, positive to the right.
    float HeadingDegrees() {
        // With x as the first argument and z as the second, +z gives 0 and +x gives 90 degrees;
        // the height of the forward vector plays no part.
        const Vec3 forward = RunnerTransform().Forward();
        return std::atan2(forward.x, forward.z) * Math::Rad2Deg;
    }
};

TEST_F(RunnerTest, StartsFacingTheCameraWithThreeLivesTheChosenOutfitAndTheBallCarriedWithoutPhysics) {
    BuildLevel();
    // The outfit and both changes to the skin's template have to be in place before the first
    // frame, since the runner is looked up and read right after it.
    store->Outfit = 3;
    // A limit authored on the skin gives way to the game's own 4.
    items->m_PlayerSkins[0]->m_Template->GetComponent<Player>()->m_MaxSpeed = 9.0f;
    // A dash effect made to play on its own is stopped until the first dash.
    items->m_PlayerSkins[0]->m_Template->GetComponent<Player>()->m_DashParticle->m_PlayOnAwake = true;
    Frame();
    runner = Player::CurrentPlayer();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(Runner().m_PlayerState, Player::State_Start);
    EXPECT_EQ(Runner().m_PlayerLife, 3);
    EXPECT_EQ(Runner().m_MaxSpeed, 4.0f);
    // A quaternion and its negative are the same rotation, so the product may come out as 1 or -1;
    // its size alone tells whether the runner faces -z.
    EXPECT_NEAR(std::abs(glm::dot(RunnerTransform().Rotation(), Math::LookRotation({0, 0, -1}))), 1.0f, 1e-6f);

    const Platform::Color outfit = items->m_Outfits[3]->m_Material->m_Color;
    EXPECT_EQ(Runner().m_MainMesh->DrawnMaterial(0)->m_Color, outfit);
    // Neither pointer may match: if the runner drew with the outfit's material or the skin's
    // shared one, a later change of his colour would show on everything else that uses it.
    EXPECT_NE(Runner().m_MainMesh->DrawnMaterial(0), items->m_Outfits[3]->m_Material) << "a copy of his own";
    EXPECT_NE(Runner().m_MainMesh->DrawnMaterial(0), Runner().m_MainMesh->SharedMaterial(0));
    EXPECT_EQ(Runner().m_MainMesh->SharedMaterial(0)->m_Color, Platform::Color{}) << "the skin's asset untouched";
    EXPECT_FALSE(Runner().m_DashParticle->IsPlaying());

    ASSERT_NE(Runner().m_CurrentBall, nullptr);
    Platform::GameObject& ball = Runner().m_CurrentBall->Object();
    EXPECT_EQ(ball.GetTransform().Parent(), &Runner().m_BallPoint->GetTransform());
    EXPECT_EQ(ball.GetTransform().Position(), Runner().m_BallPoint->GetTransform().Position());
    EXPECT_NEAR(glm::dot(ball.GetTransform().Forward(), Runner().m_BallPoint->GetTransform().Forward()), 1.0f, 1e-5f)
        << "turned to the ball point's way";
    auto* body = ball.GetComponent<Platform::Rigidbody>();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->DetectCollisions());
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

TEST_F(RunnerTest, FirstRunningFrameMovesAtSixteenTimesTheFrameTimeAndFullSpeedComesAfterAQuarterSecond) {
    StartRunning();
    constexpr float frameTime = 1.0f / 64.0f;
    Frame(frameTime);
    // Speed is raised before the move: 16 / 64 gives 0.25 after one frame, and that new speed
    // carries the runner 0.25 / 64 = 0.0039 units in the same frame.
    EXPECT_FLOAT_EQ(Runner().m_Speed, 16.0f * frameTime);
    EXPECT_FLOAT_EQ(RunnerTransform().Position().z, 16.0f * frameTime * frameTime);
    // With the first frame these make sixteen steps of 0.25, which reach 4 exactly.
    Frames(15, frameTime);
    EXPECT_FLOAT_EQ(Runner().m_Speed, 4.0f);
    EXPECT_TRUE(Runner().m_IsRunning);
    EXPECT_TRUE(RunnerAnimator().GetBool("IsRunning"));
}

TEST_F(RunnerTest, WithoutAFingerTheRunnerRunsStraightAheadAtFullSpeed) {
    StartRunning();
    Frames(60);
    const Vec3 position = RunnerTransform().Position();
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(Runner().m_Speed, 4.0f);
    // Sixty frames of 1/60 s last one second. The climb to full speed costs about half a unit of
    // the 4, which leaves about 3.53, so the bound also fails a runner who gets up to speed late.
    EXPECT_GT(position.z, 3.5f);
    EXPECT_NEAR(HeadingDegrees(), 0.0f, 0.01f) << "turned from the camera to the track";
}

class TrackEdgeTest : public RunnerTest, public ::testing::WithParamInterface<float> {};

TEST_P(TrackEdgeTest, SteeringPastTheTrackEdgeHoldsTheRunnerAtItWhileTheHeadingStillTurnsOutward) {
    // The sign stands for the whole case: 1 drags right and expects +3.5, -1 drags left and
    // expects -3.5.
    const float side = GetParam();
    StartRunning();
    PutFinger({540, 300});
    Frame();
    // The maximum is kept over all frames, so one frame beyond the edge fails the test even if the
    // runner is back at 3.5 by the end.
    float widest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        DragFromAnchor(200.0f * side);  // beyond full deflection
        Frame();
        widest = std::max(widest, std::abs(RunnerTransform().Position().x));
    }
    EXPECT_EQ(widest, 3.5f);
    // The maximum above has lost its sign, so this line proves that he is held at the edge he was
    // steered to.
    EXPECT_EQ(RunnerTransform().Position().x, 3.5f * side);
    // Side 8 against forward 4: the heading settles about 63 degrees off the track.
    EXPECT_NEAR(HeadingDegrees(), side * std::atan2(8.0f, 4.0f) * Math::Rad2Deg, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sides, TrackEdgeTest, ::testing::Values(1.0f, -1.0f),
                         [](const auto& info) { return std::string(info.param > 0 ? "Right" : "Left"); });

// Each state turns the runner by its own share of the remaining angle per
// second: 10 towards his run and towards the goal, 4 back to the camera.
struct TurnCase {
    const char* name;
    // One of the Player::State_ values, written straight into the runner.
    int state;
    Vec3 toward;
    // Share of the remaining angle per second, so one frame turns by rate x frame time.
    float rate;
};

class TurnRateTest : public RunnerTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnRateTest, EachFrameTurnsTheRunnerByItsShareOfTheRemainingAngle) {
    StartLevel();
    // Setting the state by hand spares playing the level up to it; the one frame that follows then
    // shows that state's turn.
    Runner().m_PlayerState = GetParam().state;
    // Facing +x leaves a quarter turn to either target. Starting opposite a target would leave
    // open which way round is the shorter.
    const Platform::Quat before = Math::LookRotation({1, 0, 0});
    RunnerTransform().SetRotation(before);
    constexpr float frameTime = 1.0f / 64.0f;
    Frame(frameTime);
    // The share is 10 / 64 = 0.156 for the faster turns and 4 / 64 = 0.0625 for the slower. Nlerp
    // blends the quaternions linearly, so 0.156 of a quarter turn comes out near 13.2 degrees and
    // not 14.1; the expected value has to be built the same way.
    const Platform::Quat expected =
        Math::Nlerp(before, Math::LookRotation(GetParam().toward), GetParam().rate * frameTime);
    EXPECT_NEAR(std::abs(glm::dot(RunnerTransform().Rotation(), expected)), 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(States, TurnRateTest,
                         ::testing::Values(TurnCase{"Running", Player::State_Run, {0, 0, 1}, 10.0f},
                                           TurnCase{"AtTheFinishLine", Player::State_Shoot, {0, 0, 1}, 10.0f},
                                           TurnCase{"Celebrating", Player::State_End, {0, 0, -1}, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames of 1/32 s add up exactly: a dash pressed in frame 0 ends in frame 12
// (0.4 s), the recharge of 1 s runs out in frame 44, and frame 45 (1.406 s,
// the first frame past 1.4 s) is the first that may dash again.
struct DashCase {
    const char* name;
    // Counted from the first press, whose frame is number 0.
    int secondPressFrame;
    bool secondDashes;
};

class DashTimingTest : public RunnerTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(DashTimingTest, ASecondDashComesOnlyAfterTheDashAndItsRecharge) {
    constexpr float frameTime = 1.0f / 32.0f;
    StartRunning();
    Frames(4, frameTime);
    PressSpace();
    Frame(frameTime);
    ASSERT_TRUE(Runner().m_IsDashing);
    // Frame 0 has already run, so the loop stops one short of the second press: for 6 it runs
    // frames 1 to 5, and the press falls in frame 6.
    for (int frame = 1; frame < GetParam().secondPressFrame; ++frame) Frame(frameTime);
    PressSpace();
    Frame(frameTime);
    // The flag cannot tell a refused press from an accepted one while the first dash is still
    // going, so the number of times the effect was started decides.
    EXPECT_EQ(Runner().m_DashParticle->PlayCount(), GetParam().secondDashes ? 2 : 1);
    if (GetParam().secondDashes) {
        EXPECT_TRUE(Runner().m_IsDashing);
        EXPECT_EQ(Runner().m_Speed, 12.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, DashTimingTest,
                         ::testing::Values(DashCase{"DuringTheDash", 6, false},
                                           DashCase{"InTheLastFrameOfTheDash", 12, false},
                                           DashCase{"WithinTheRecharge", 30, false},
                                           DashCase{"InTheFrameTheRechargeRunsOut", 44, false},
                                           DashCase{"FirstFrameAfterOnePointFourSeconds", 45, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, ADashRunsAtTwelveForPointFourSecondsAndThenDropsToFourAtOnce) {
    constexpr float frameTime = 1.0f / 32.0f;
    StartRunning();
    Frames(10, frameTime);
    PressSpace();
    Frame(frameTime);
    EXPECT_EQ(Runner().m_Speed, 12.0f);
    EXPECT_EQ(Runner().m_SideSpeed, 4.0f);
    EXPECT_TRUE(RunnerAnimator().GetBool("IsDashing"));
    EXPECT_TRUE(Runner().m_DashParticle->IsPlaying());
    // Together with the frame of the press these make 13 / 32 = 0.406 s, the first frame end past
    // 0.4 s.
    Frames(12, frameTime);
    EXPECT_FALSE(Runner().m_IsDashing);
    EXPECT_FALSE(RunnerAnimator().GetBool("IsDashing"));
    EXPECT_FALSE(Runner().m_DashParticle->IsPlaying());
    // The dash overruns 0.4 s by 0.00625 s, yet its time must read exactly 0 and the recharge
    // exactly 1: the excess is carried into neither.
    EXPECT_EQ(Runner().m_DashTime, 0.0f);
    EXPECT_EQ(Runner().m_DashRechargeTime, 1.0f);
    // The speeds are checked one frame after the flag has dropped, and must be back at 4 and 8
    // with no slowing down in between.
    Frame(frameTime);
    EXPECT_EQ(Runner().m_Speed, 4.0f);
    EXPECT_EQ(Runner().m_SideSpeed, 8.0f);

    // A dash whose time runs out exactly at 0 ends in that frame.
    Runner().m_DashRechargeTime = 0.0f;
    // With the recharge cleared by hand this press dashes at once.
    PressSpace();
    Frame(frameTime);
    // Exactly one frame of dash is left, so the subtraction gives 0 and not a negative number; the
    // end has to be tested as at or below 0.
    Runner().m_DashTime = frameTime;
    Frame(frameTime);
    EXPECT_FALSE(Runner().m_IsDashing);
}

class DashRefusedTest : public RunnerTest, public ::testing::WithParamInterface<int> {};

TEST_P(DashRefusedTest, OutsideRunningTheDashKeyAndStartDashDoNothing) {
    StartLevel();
    Runner().m_PlayerState = GetParam();
    PressSpace();
    Frame();
    // The key goes through a frame and this call goes straight to the method, so a state check
    // made only where the key is read would not be enough.
    Runner().StartDash();
    EXPECT_FALSE(Runner().m_IsDashing);
    EXPECT_EQ(Runner().m_DashParticle->PlayCount(), 0);
}

std::string StateName(const ::testing::TestParamInfo<int>& info) {
    // The state's number is the index, so the names must keep the order of the Player::State_
    // values. Run stands in the list although the suite leaves it out, because the names after it
    // would otherwise move up by one.
    static const char* const names[] = {"Start", "Idle", "Run", "Shoot", "AfterShoot", "Fall", "End"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(States, DashRefusedTest,
                         ::testing::Values(Player::State_Start, Player::State_Idle, Player::State_Shoot,
                                           Player::State_AfterShoot, Player::State_Fall, Player::State_End),
                         StateName);

TEST_F(RunnerTest, TheBallPointBouncesBetweenPointThreeAndOneAheadAndSpinsAThousandDegreesASecond) {
    StartRunning();
    Frames(60);  // sin(4 x clock) is below 0 here: the bounce takes its size
    const double clock = engine.GetTime().Clock();
    const Platform::Transform& point = Runner().m_BallPoint->GetTransform();
    // The bounce spans 0.3 to 1: at a clock of 1 s, sin 4 is -0.757, its size gives 0.3 + 0.53 =
    // 0.83 ahead.
    const float ahead = 0.3f + 0.7f * static_cast<float>(std::abs(std::sin(4.0 * clock)));
    EXPECT_NEAR(point.LocalPosition().x, 0.0f, 1e-6f);
    EXPECT_NEAR(point.LocalPosition().y, -0.25f, 1e-6f);
    EXPECT_NEAR(point.LocalPosition().z, ahead, 1e-5f);
    // The angle is reduced in double before it is narrowed to float, which keeps its precision as
    // the clock grows; 1.5 s gives 1500 degrees, which is 60.
    const Platform::Quat spin =
        Math::AngleAxisDegrees(static_cast<float>(std::fmod(1000.0 * clock, 360.0)), Math::Right);
    EXPECT_NEAR(std::abs(glm::dot(point.LocalRotation(), spin)), 1.0f, 1e-5f);
}

// The finish test takes z at least that of the line: a runner landing on
// it exactly has finished, one an eighth short has not.
struct FinishCase {
    const char* name;
    // Distance still to go when the frame begins. The frame covers 0.5, so 0.5 lands on the line,
    // 0.25 passes it by 0.25 and 0.625 ends 0.125 before it.
    float startShortOfTheLine;
    int state;
};

class FinishLineReachTest : public RunnerTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishLineReachTest, ReachingTheLineEndsTheRunAndShowsTheShootHint) {
    StartRunning();
    // Full speed is set by hand because a runner still gaining speed would cover less than the 0.5
    // that the cases count on.
    Runner().m_Speed = 4.0f;
    RunnerTransform().SetPosition({0, 0, FinishZ - GetParam().startShortOfTheLine});
    // Fog is switched on first, so that finding it off proves the finish did it, and finding it on
    // proves that a run still going leaves it alone.
    scene().Render().fog.enabled = true;
    Frame(0.125f);  // 0.5 units at full speed
    EXPECT_EQ(Runner().m_PlayerState, GetParam().state);
    const bool finished = GetParam().state == Player::State_Shoot;
    EXPECT_EQ(inGame->m_ShootHint->ActiveSelf(), finished);
    EXPECT_EQ(scene().Render().fog.enabled, !finished);
}

INSTANTIATE_TEST_SUITE_P(Distances, FinishLineReachTest,
                         ::testing::Values(FinishCase{"LandsExactlyOnTheLine", 0.5f, Player::State_Shoot},
                                           FinishCase{"PassesTheLine", 0.25f, Player::State_Shoot},
                                           FinishCase{"StopsAnEighthShort", 0.625f, Player::State_Run}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, ADashGoingAtTheFinishLineStaysOnAndTheRunnerStillCountsAsRunning) {
    StartRunning();
    Runner().m_Speed = 4.0f;
    // At the normal 4 a frame of 1/32 s covers 0.125 and would stop short of the line; the dash at
    // 12 covers 0.375 and crosses it in the frame of the press.
    RunnerTransform().SetPosition({0, 0, FinishZ - 0.2f});
    PressSpace();
    Frame(1.0f / 32.0f);
    ASSERT_EQ(Runner().m_PlayerState, Player::State_Shoot);
    // These 1.25 s are three times the length of a dash, so a dash timer still counting after the
    // finish would have ended it.
    Frames(40, 1.0f / 32.0f);
    EXPECT_TRUE(Runner().m_IsDashing);
    EXPECT_TRUE(Runner().m_DashParticle->IsPlaying());
    // The runner's own flag and the animator's part here: the field stays true while the animation
    // has stopped running.
    EXPECT_TRUE(Runner().m_IsRunning);
    EXPECT_FALSE(RunnerAnimator().GetBool("IsRunning"));
    EXPECT_NEAR(HeadingDegrees(), 0.0f, 0.01f) << "turned to the goal";
}

TEST_F(RunnerTest, ImmunityRunsOutAfterThreeSecondsInAnyState) {
    StartLevel();
    Runner().StartBlinking();
    EXPECT_TRUE(Runner().m_IsBlinking);
    // 23 x 0.125 = 2.875 s, one frame short; the next reaches 3 s exactly, and immunity must end
    // in that frame and not in the one after.
    Frames(23, 0.125f);
    EXPECT_TRUE(Runner().m_IsBlinking);
    Frame(0.125f);
    EXPECT_FALSE(Runner().m_IsBlinking);
    EXPECT_EQ(Runner().m_PlayerState, Player::State_Start);
}

TEST_F(RunnerTest, InvincibilityEffectTravelsWithTheRunner) {
    StartRunning();
    Runner().EnableInvincibility();
    Frames(30);
    // The search starts at the runner's transform, so finding the effect shows that it hangs below
    // him.
    Platform::Transform* effect = RunnerTransform().Find("InvincibilityEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->Position().z, RunnerTransform().Position().z, 1e-5f);
}

// A skin made without one of its parts still plays a whole level: one line
// names the runner and the field, and the level is won.
struct MissingPartCase {
    // Serves as the test's name and as the text looked for in the log, so it must be spelled as
    // the log spells the field.
    const char* field;
    // Clears the field on the skin's template before the first frame, so the runner lacks the part
    // from his start.
    void (*drop)(Player&);
};

class MissingPartTest : public RunnerTest, public ::testing::WithParamInterface<MissingPartCase> {};

TEST_P(MissingPartTest, OneLineNamesTheFieldAndTheLevelIsStillWon) {
    BuildLevel();
    GetParam().drop(*items->m_PlayerSkins[0]->m_Template->GetComponent<Player>());
    Frame();
    runner = Player::CurrentPlayer();
    control->PlayLevel();
    Frames(30);
    // The dash, the cone and later the shot are there to make the level use the parts that the
    // cases remove.
    PressSpace();
    PlaceTagged("Cone", "Block", RunnerTransform().Position() + Vec3{0, 0, 1.5f});
    // Bounded at 15 s of frames, so a runner who never gets to the line fails the test and does
    // not hang it.
    for (int i = 0; i < 60 * 15 && Runner().m_PlayerState == Player::State_Run; ++i) Frame();
    ASSERT_EQ(Runner().m_PlayerLife, 2) << "the cone was hit";
    // A finger at 1500 is high enough to shoot, and three seconds leave time for the celebration
    // two seconds after the shot.
    PutFinger({540, 1500});
    Frames(60 * 3);
    EXPECT_EQ(store->LevelNumber, 1) << "won";
    const std::string named = std::string("Player on \"Runner0\" has no ") + GetParam().field;
    const std::string effect = std::string("has no effect template (") + GetParam().field + ")";
    // The two texts are counted together: a total of 1 means that the part was reported, in one
    // wording only, and not again in later frames.
    EXPECT_EQ(engine.GetLog().Count(named) + engine.GetLog().Count(effect), 1u) << GetParam().field;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MissingPartTest,
    ::testing::Values(MissingPartCase{"m_BallPoint", [](Player& p) { p.m_BallPoint = nullptr; }},
                      MissingPartCase{"m_MainMesh", [](Player& p) { p.m_MainMesh = nullptr; }},
                      MissingPartCase{"m_DashParticle", [](Player& p) { p.m_DashParticle = nullptr; }},
                      MissingPartCase{"m_MyAnimator", [](Player& p) { p.m_MyAnimator = nullptr; }},
                      MissingPartCase{"m_HitParticle", [](Player& p) { p.m_HitParticle = nullptr; }},
                      MissingPartCase{"m_ShotParticle", [](Player& p) { p.m_ShotParticle = nullptr; }}),
    [](const auto& info) { return std::string(info.param.field); });

}  // namespace
