// The menu animations on screen elements: rocking, pulsing and turning by
// their formulas of the game clock at its telling instants, written over
// whatever turn or size the element had, seen by the layout that draws it;
// and elements added or shown at different times in step.

#include <cmath>
#include <numbers>
#include <string>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/RectTransform.h"
#include "UI/UIAnimation_Shake_A.h"
#include "UI/UIAnimation_Shake_B.h"
#include "UI/UIAnimation_Spin.h"
#include "support/EngineFixture.h"

namespace BrindleTest {
namespace {

using namespace Platform;
using Dunro::Brindle::UI::UIAnimation_Shake_A;
using Dunro::Brindle::UI::UIAnimation_Shake_B;
using Dunro::Brindle::UI::UIAnimation_Spin;

constexpr double Pi = std::numbers::pi;

enum class Kind { Rock, Pulse, Turn };

class UIAnimationTest : public EngineFixture {
protected:
    UIAnimationTest() { canvas.AddComponent<Canvas>(); }

    // An element already turned and sized otherwise, so the step must write over both.
    GameObject& Element(const std::string& name, Kind kind, float speed) {
        GameObject& object = scene().CreateObject(name, &canvas.GetTransform());
        object.AddComponent<RectTransform>();
        object.GetTransform().SetLocalRotation(Math::EulerDegrees(Vec3{30.0f, 20.0f, 45.0f}));
        object.GetTransform().SetLocalScale(Vec3{2.0f, 3.0f, 4.0f});
        if (kind == Kind::Rock) object.AddComponent<UIAnimation_Shake_A>()->m_Speed = speed;
        if (kind == Kind::Pulse) object.AddComponent<UIAnimation_Shake_B>()->m_Speed = speed;
        if (kind == Kind::Turn) object.AddComponent<UIAnimation_Spin>()->m_Speed = speed;
        return object;
    }

    // Frames of at most 1/4 s up to the clock `t`; one of no time for 0.
    void RunTo(double t) {
        if (t == 0.0) return engine.Frame(0.0f);
        const double left = t - engine.GetTime().Clock();
        const int frames = static_cast<int>(std::ceil(left / 0.25));
        for (int i = 0; i < frames; ++i) engine.Frame(static_cast<float>(left / frames));
    }

    GameObject& canvas = scene().CreateObject("Canvas");
};

// Degrees about z; and whether the rotation keeps the axis out of the screen where it was.
float TurnAboutZ(const Transform& transform) {
    const Quat q = transform.LocalRotation();
    return static_cast<float>(2.0 * std::atan2(double(q.z), double(q.w)) * 180.0 / Pi);
}
bool OnlyAboutZ(const Transform& transform) {
    const Vec3 out = transform.LocalRotation() * Vec3{0, 0, 1};
    return std::abs(out.z - 1.0f) < 1e-5f;
}

struct FormulaCase {
    const char* name;
    Kind kind;
    float speed;
    double t;
    // Degrees for a rock or a turn, the size for a pulse.
    float expected;
};

class UIAnimationFormulaTest : public UIAnimationTest, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(UIAnimationFormulaTest, SetsTheElementByItsFormulaOfTheClock) {
    const FormulaCase& c = GetParam();
    GameObject& element = Element("Element", c.kind, c.speed);
    RunTo(c.t);
    ASSERT_NEAR(engine.GetTime().Clock(), c.t, 1e-6);
    const Transform& transform = element.GetTransform();
    if (c.kind == Kind::Pulse) {
        EXPECT_NEAR(transform.LocalScale().x, c.expected, 1e-4f);
        EXPECT_NEAR(transform.LocalScale().y, c.expected, 1e-4f);
        EXPECT_NEAR(transform.LocalScale().z, c.expected, 1e-4f);
        EXPECT_NEAR(PlacementOf(element).scale.x, c.expected, 1e-4f) << "the layout sizes it so";
        return;
    }
    EXPECT_TRUE(OnlyAboutZ(transform)) << "no turn about x or y is left";
    EXPECT_NEAR(TurnAboutZ(transform), c.expected, 1e-3f);
    EXPECT_NEAR(PlacementOf(element).rotation, c.expected * Pi / 180.0, 1e-5) << "the layout turns it so";
}

INSTANTIATE_TEST_SUITE_P(UI, UIAnimationFormulaTest,
                         ::testing::Values(FormulaCase{"RockAtZero", Kind::Rock, 10, 0.0, 0.0f},
                                           FormulaCase{"RockAtItsPeak", Kind::Rock, 10, Pi / 20, 10.0f},
                                           FormulaCase{"RockAtItsTrough", Kind::Rock, 10, 3 * Pi / 20, -10.0f},
                                           FormulaCase{"RockBetween", Kind::Rock, 10, 0.3, float(10 * std::sin(3.0))},
                                           FormulaCase{"PulseAtZero", Kind::Pulse, 10, 0.0, 1.0f},
                                           FormulaCase{"PulseAtItsPeak", Kind::Pulse, 10, Pi / 20, 1.1f},
                                           FormulaCase{"PulseAtItsTrough", Kind::Pulse, 10, 3 * Pi / 20, 0.9f},
                                           FormulaCase{"PulseBackToNormal", Kind::Pulse, 10, Pi / 5, 1.0f},
                                           FormulaCase{"TurnAQuarter", Kind::Turn, 10, 9.0, 90.0f},
                                           FormulaCase{"TurnTheOtherWay", Kind::Turn, -10, 9.0, -90.0f},
                                           FormulaCase{"TurnPastAWholeTurn", Kind::Turn, 10, 39.0, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    Kind kind;
};

class UIAnimationInStepTest : public UIAnimationTest, public ::testing::WithParamInterface<StepCase> {};

// One element from the start, a second added later, and the first hidden for
// a while and shown again: all move as one, at the phase the clock gives.
TEST_P(UIAnimationInStepTest, ElementsAddedOrShownAtOtherTimesMoveInStep) {
    const Kind kind = GetParam().kind;
    GameObject& first = Element("First", kind, 10);
    RunTo(0.37);
    GameObject& second = Element("Second", kind, 10);
    RunTo(0.61);
    first.SetActive(false);
    RunTo(1.13);
    first.SetActive(true);
    RunTo(1.21);
    const Transform& a = first.GetTransform();
    const Transform& b = second.GetTransform();
    if (kind == Kind::Pulse) {
        EXPECT_FLOAT_EQ(a.LocalScale().x, b.LocalScale().x);
        EXPECT_NEAR(a.LocalScale().x, 1.0 + 0.1 * std::sin(10 * engine.GetTime().Clock()), 1e-5);
    } else {
        EXPECT_FLOAT_EQ(TurnAboutZ(a), TurnAboutZ(b));
        const double clock = engine.GetTime().Clock();
        EXPECT_NEAR(TurnAboutZ(a), kind == Kind::Rock ? 10 * std::sin(10 * clock) : 10 * clock, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(UI, UIAnimationInStepTest,
                         ::testing::Values(StepCase{"Rock", Kind::Rock}, StepCase{"Pulse", Kind::Pulse},
                                           StepCase{"Turn", Kind::Turn}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrindleTest
