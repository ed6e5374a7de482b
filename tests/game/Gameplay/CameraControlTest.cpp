/*
 * Checks where the camera stands, how it turns and how wide its lens is in each game state, and
 * how smoothing and shake act on that. A test stages a runner, a game state and a camera pose,
 * runs frames of a chosen length and compares the result with a pose worked out by hand. The
 * framing for the state is the goal, m_LerpedPosition and m_LerpedRotation close in on it, and the
 * shake is added to the camera's position alone. Frame length therefore matters: 0.2 s reaches the
 * framing at once, while shorter frames show the smoothing itself.
 */
#include <cmath>

#include "game/Gameplay/RunnerFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::CameraControl;
using Gameplay::GameControl;
using Platform::Quat;
using Platform::Vec3;
namespace Math = Platform::Math;

constexpr float StartingFieldOfView = 45.0f;
// Where the camera stood before the frame that is looked at.
constexpr Vec3 CameraBefore{1.0f, 7.0f, 20.0f};

Quat Pitch(float degrees) { return Math::AngleAxisDegrees(degrees, Math::Right); }
Quat Facing(Vec3 direction) { return Math::LookRotation(direction); }

// A quaternion and its negative are the same rotation, so the dot product of equal rotations is 1
// or -1, hence the absolute value.
void ExpectSameRotation(Quat actual, Quat expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f) << "rotations differ";
}

class CameraControlTest : public RunnerFixture {
protected:
    // The runner standing at (2, 1, z), the camera at CameraBefore with a 45
    // degree lens, no shake.
    void Stage(int gameState, float runnerZ) {
        // Starting comes first so that the state, positions and lens set below replace whatever
        // the start left behind.
        StartLevel();
        control->m_GameState = gameState;
        RunnerTransform().SetPosition({2, 1, runnerZ});
        cameraControl->GetTransform().SetPositionAndRotation(CameraBefore, Quat{1, 0, 0, 0});
        lens->m_FieldOfView = StartingFieldOfView;
    }
    Vec3 CameraPosition() { return cameraControl->GetTransform().Position(); }
};

// Frames of 0.2 s smooth all the way (5 x 0.2 = 1), so after one frame the
// camera stands on its framing.
struct FramingCase {
    const char* name;
    int gameState;
    float runnerZ;
    // Written to m_TeamMateCounter directly; no team mates are placed for it.
    int squad;
    Vec3 offset;
    Vec3 position;
    // A function rather than a value, so the quaternion is worked out when the test runs. Lambdas
    // without captures convert to this pointer.
    Quat (*rotation)();
    float fieldOfView;
    float angle = 35;  // m_Angle, the near view's pitch
};

// Near the finish the view looks at the shoot target from where the camera stood.
Quat LookAtTarget() { return Facing(RunnerFixture::TargetPosition - CameraBefore); }

// The finish line is at z = 40 and the runner at (2, 1, z). Far play stands at 40% of the runner's
// x, 5 up and 4 back: z = 10 gives (0.8, 6, 6). Closer than 10 units, the view blends from a high
// one, 8 up and 16 back, towards the runner plus m_Offset, by distance / 10. At z = 35 the share
// is 0.5, so x goes half way from 2 to 0.8 and z half way from 19 to 27. At or past the line the
// share is 0.
const FramingCase FramingCases[] = {
    {"StartLooksTwoUnitsAboveTheRunner",
     GameControl::State_Start,
     10,
     0,
     {0, 8, -8},
     {1.5f, 6, 4},
     [] {
         // From the camera at (1.5, 6, 4) to the point two units above the runner, (2, 3, 10).
         return Facing({0.5f, -3, 6});
     },
     45},
    {"PlayFollowsFortyPercentSideways",
     GameControl::State_Gameplay,
     10,
     0,
     {0, 8, -8},
     {0.8f, 6, 6},
     [] { return Pitch(25); },
     45},
    {"PlayTenSquadMembersHalfAUnitBack",
     GameControl::State_Gameplay,
     10,
     10,
     {0, 8, -8},
     {0.8f, 6, 5.5f},
     [] { return Pitch(25); },
     45},
    {"PlayExactlyTenUnitsOutIsFar",
     GameControl::State_Gameplay,
     30,
     0,
     {0, 8, -8},
     {0.8f, 6, 26},
     [] { return Pitch(25); },
     45},
    {"PlayAtNinePointNineBlendsWithPointNineNine",
     GameControl::State_Gameplay,
     30.1f,
     10,
     {0, 5, -4},
     {2 - 1.2f * 0.99f, 9 - 3 * 0.99f, 14.1f + 12 * 0.99f},
     [] { return Math::Nlerp(LookAtTarget(), Pitch(35), 0.99f); },
     42},
    {"NearBeforeAnyFarFrameUsesTheOffsetAtCreation",
     GameControl::State_Gameplay,
     35,
     0,
     {0, 8, -8},
     {2 - 1.2f * 0.5f, 9, 19 + 8 * 0.5f},
     [] { return Math::Nlerp(LookAtTarget(), Pitch(35), 0.5f); },
     42},
    {"NearViewPitchesByTheAuthoredAngle",
     GameControl::State_Gameplay,
     35,
     0,
     {0, 8, -8},
     {2 - 1.2f * 0.5f, 9, 19 + 8 * 0.5f},
     [] { return Math::Nlerp(LookAtTarget(), Pitch(20), 0.5f); },
     42,
     20},
    {"AtTheLineTheHighViewLooksAtTheTarget",
     GameControl::State_Gameplay,
     40,
     0,
     {0, 5, -4},
     {2, 9, 24},
     LookAtTarget,
     42},
    {"PastTheLineTheSame", GameControl::State_Gameplay, 41, 0, {0, 5, -4}, {2, 9, 25}, LookAtTarget, 42},
    {"LoseLooksAtTheRunner",
     GameControl::State_Lose,
     10,
     0,
     {0, 8, -8},
     {1.5f, 7, 2},
     [] {
         // From the camera at (1.5, 7, 2) to the runner itself at (2, 1, 10), without the two
         // units added in the start view.
         return Facing({0.5f, -6, 8});
     },
     45},
    {"ShootAndEndWidenTheLens",
     GameControl::State_End,
     10,
     0,
     {0, 8, -8},
     {1.5f, 11, -1},
     [] { return Pitch(30); },
     48},
    {"UnknownStateLooksFromTheOrigin",
     7,
     10,
     0,
     {0, 8, -8},
     {0, 0, 0},
     [] {
         // The identity rotation: a state without a framing yields the zero position and no turn.
         return Quat{1, 0, 0, 0};
     },
     45},
};

class FramingTest : public CameraControlTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FramingTest, EachGameStateHasItsFramingAndLens) {
    const FramingCase& c = GetParam();
    Stage(c.gameState, c.runnerZ);
    Runner().m_TeamMateCounter = c.squad;
    // Far play frames overwrite this offset, while the near view reads it. Cases with {0, 5, -4}
    // stand for a run that came through the far view, those with {0, 8, -8} for one that did not.
    cameraControl->m_Offset = c.offset;
    cameraControl->m_Angle = c.angle;
    Frame(0.2f);
    EXPECT_NEAR(Math::Distance(CameraPosition(), c.position), 0.0f, 1e-4f)
        << CameraPosition().x << ", " << CameraPosition().y << ", " << CameraPosition().z;
    ExpectSameRotation(cameraControl->GetTransform().Rotation(), c.rotation());
    EXPECT_NEAR(lens->m_FieldOfView, c.fieldOfView, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(States, FramingTest, ::testing::ValuesIn(FramingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The smoothed pose starts where the camera was placed, so a level opens on
// that view instead of sweeping in from the world's origin.
TEST_F(CameraControlTest, TheFirstFrameSmoothsFromTheCamerasPlacement) {
    BuildLevel();
    const Vec3 placed{1, 6, -6};
    const Quat placedFacing = Facing({0, -1, 1});
    // The placement has to come before the first frame, because that frame takes its starting pose
    // from it.
    cameraControl->GetTransform().SetPositionAndRotation(placed, placedFacing);
    Frame(1.0f / 60.0f);
    // The start framing of a runner at the origin.
    const Vec3 framing{-0.5f, 5, -6};
    // One frame covers 5/60 = 1/12 of the gap: x goes from 1 towards -0.5 and ends at 0.875.
    EXPECT_NEAR(Math::Distance(CameraPosition(), Math::Lerp(placed, framing, 5.0f / 60.0f)), 0.0f, 1e-5f);
    ExpectSameRotation(cameraControl->GetTransform().Rotation(),
                       Math::Nlerp(placedFacing, Facing({0.5f, -3, 6}), 5.0f / 60.0f));
}

TEST_F(CameraControlTest, EveryFarPlayFrameResetsTheFollowOffset) {
    Stage(GameControl::State_Gameplay, 10);
    EXPECT_EQ(cameraControl->m_Offset, (Vec3{0, 8, -8})) << "at creation";
    // The runner is 30 units before the line, so this is a far frame and replaces the offset the
    // camera was created with.
    Frame();
    EXPECT_EQ(cameraControl->m_Offset, (Vec3{0, 5, -4}));
}

TEST_F(CameraControlTest, ThePoseClosesFiveTimesTheFrameTimeOfTheGapEachFrame) {
    Stage(GameControl::State_Gameplay, 10);
    const Vec3 lerpedBefore{3, 3, 3};
    const Quat turnedBefore = Facing({1, 0, 0});
    // Writing the smoothed pose away from the camera's own transform shows which of the two the
    // next frame starts from. With 1/12 of the gap closed, x goes from 3 to about 2.82 and y from
    // 3 to 3.25.
    cameraControl->m_LerpedPosition = lerpedBefore;
    cameraControl->m_LerpedRotation = turnedBefore;
    Frame(1.0f / 60.0f);
    const Vec3 expected = Math::Lerp(lerpedBefore, Vec3{0.8f, 6, 6}, 5.0f / 60.0f);
    EXPECT_NEAR(Math::Distance(cameraControl->m_LerpedPosition, expected), 0.0f, 1e-5f);
    EXPECT_NEAR(Math::Distance(CameraPosition(), expected), 0.0f, 1e-5f);
    ExpectSameRotation(cameraControl->m_LerpedRotation, Math::Nlerp(turnedBefore, Pitch(25), 5.0f / 60.0f));
}

// The shake on top of a camera that stands still on its framing: radius 2.
struct ShakeCase {
    const char* name;
    float time;
    float frameTime;
    int frames;
    // Equals the seconds left, capped at 0.5. A shake of 1 s has 0.25 s left after 12 frames of
    // 1/16 s, so its amplitude is 0.25 of the radius, or 0.5 units here.
    float amplitude;  // of the radius
};

class ShakeTest : public CameraControlTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, TheShakeHoldsHalfTheRadiusThenFadesOverItsLastHalfSecond) {
    Stage(GameControl::State_Start, 10);
    // Brings the smoothed pose onto its framing first, so that the frames below move the camera by
    // the shake alone.
    Frame(0.2f);
    const ShakeCase& c = GetParam();
    cameraControl->StartShake(c.time, 2.0f);
    Frames(c.frames, c.frameTime);
    // Read after the frames, since the wave follows the engine's clock and not the time since the
    // shake began.
    const double clock = engine.GetTime().Clock();
    const float amplitude = 2.0f * c.amplitude;
    const Vec3 expected{amplitude * static_cast<float>(std::sin(50.0 * clock)), 0.0f,
                        amplitude * static_cast<float>(std::cos(30.0 * clock))};
    // The camera's position minus the smoothed pose leaves just the shake.
    const Vec3 shake = CameraPosition() - cameraControl->m_LerpedPosition;
    EXPECT_NEAR(Math::Distance(shake, expected), 0.0f, 1e-4f);
    EXPECT_EQ(cameraControl->m_LerpedPosition, (Vec3{1.5f, 6, 4})) << "never in the smoothed pose";
}

INSTANTIATE_TEST_SUITE_P(
    Shakes, ShakeTest,
    ::testing::Values(ShakeCase{"PointThreeStartsAtPointThreeOfTheRadius", 0.3f, 1.0f / 1024, 1, 0.3f - 1.0f / 1024},
                      ShakeCase{"PointThreeIsGoneAfterPointThreeSeconds", 0.3f, 1.0f / 16, 5, 0.0f},
                      ShakeCase{"OneStartsAtHalfTheRadius", 1.0f, 1.0f / 16, 2, 0.5f},
                      ShakeCase{"OneHoldsHalfTheRadiusForHalfASecond", 1.0f, 1.0f / 16, 8, 0.5f},
                      ShakeCase{"OneIsAtAQuarterWithAQuarterSecondLeft", 1.0f, 1.0f / 16, 12, 0.25f},
                      ShakeCase{"OneIsGoneAfterOneSecond", 1.0f, 1.0f / 16, 16, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraControlTest, AWeakerShakeKeepsTheRadiusButSetsTheTimeAndOneAfterTheEndSetsBoth) {
    Stage(GameControl::State_Start, 10);
    cameraControl->StartShake(1.0f, 0.5f);
    Frames(2, 0.1f);
    // 0.8 s of the first shake are left here. The weaker one still cuts the timer to 0.6 but
    // leaves the larger radius of 0.5 in place.
    cameraControl->StartShake(0.6f, 0.2f);
    EXPECT_EQ(cameraControl->m_ShakeRadius, 0.5f);
    EXPECT_EQ(cameraControl->m_ShakeTimer, 0.6f);
    // 0.7 s is more than the 0.6 left, and the timer must stop at exactly 0 instead of going
    // below. With the old shake over, its radius no longer holds off a smaller one.
    Frames(7, 0.1f);
    EXPECT_EQ(cameraControl->m_ShakeTimer, 0.0f);
    cameraControl->StartShake(0.6f, 0.2f);
    EXPECT_EQ(cameraControl->m_ShakeRadius, 0.2f);
    EXPECT_EQ(cameraControl->m_ShakeTimer, 0.6f);
}

TEST_F(CameraControlTest, ALevelWithoutAFinishLineKeepsThePlayViewAndSaysSoOnce) {
    Stage(GameControl::State_Gameplay, 35);
    // At z = 35 the near view would apply if the line were there. Without it the far framing is
    // expected, 4 units back at z = 31.
    control->m_FinishLine = nullptr;
    Frames(3, 0.2f);
    EXPECT_NEAR(Math::Distance(CameraPosition(), {0.8f, 6, 31}), 0.0f, 1e-4f);
    EXPECT_EQ(engine.GetLog().Count("is missing the level's finish line"), 1u);
}

}  // namespace
