// Taps on buttons through the engine's input: a click on release inside
// after a press on the button, the top-most button winning, hidden and
// covered buttons getting nothing, the mouse and the first finger only, and
// a turned button hit where it is drawn.

#include <gtest/gtest.h>

#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UISystem.h"
#include "unit/UI/UIFixture.h"

namespace UITest {
namespace {

// The canvas matches the 1080 x 1920 screen, so canvas units are pixels here.
constexpr Vec2 Inside{150.0f, 150.0f};
// Both coordinates are 40 away from Inside, so moving between the two is a real drag that stays on
// the button.
constexpr Vec2 AlsoInside{190.0f, 110.0f};
constexpr Vec2 Outside{500.0f, 500.0f};
// At takes the lower left corner and then the size, so Square spans 100 to 200 on both axes:
// Inside is its exact centre and Outside is well clear of it.
const Layout Square = At(Vec2{100.0f}, Vec2{100.0f});

// The shared canvas exists before a test body starts. A canvas that a test adds is therefore shown
// later and lies above it when the sort orders are equal.
class ButtonDispatchTest : public UIFixture {
protected:
    ButtonDispatchTest() : canvas(AddCanvas("Canvas")) {}
    GameObject& canvas;
};

TEST_F(ButtonDispatchTest, ClicksOnceOnReleaseInsideAfterAPressOnIt) {
    AddButton("Play", canvas, Square);
    Finger(Inside);
    Finger(AlsoInside);
    Finger(Inside);
    EXPECT_EQ(Clicks("Play"), 0) << "nothing while the finger is down";
    Lift();
    EXPECT_EQ(Clicks("Play"), 1);
    Step(5);
    EXPECT_EQ(Clicks("Play"), 1) << "one release, one click";
    Tap(Inside);
    EXPECT_EQ(Clicks("Play"), 2);
}

TEST_F(ButtonDispatchTest, NoClickWhenReleasedOutsideOrPressedElsewhere) {
    AddButton("Play", canvas, Square);
    Finger(Inside);
    Finger(Outside);
    Lift();
    EXPECT_EQ(Clicks("Play"), 0) << "dragged off before the release";

    Finger(Outside);
    Finger(Inside);
    Lift();
    EXPECT_EQ(Clicks("Play"), 0) << "the press began elsewhere";

    Finger(Inside);
    Finger(Outside);
    Finger(Inside);
    Lift();
    EXPECT_EQ(Clicks("Play"), 1) << "dragged off and back: the press is still its own";
}

// Upper spans 140 to 240. Child is placed from Upper's corner, so it spans 140 to 160. The point
// 150 is on all three buttons and goes to the child, 110 is on Lower alone, and 230 is on Upper
// alone. The click list keeps the order of the taps.
TEST_F(ButtonDispatchTest, TopMostButtonWinsBySiblingOrderAndByChild) {
    AddButton("Lower", canvas, Square);
    Button& upper = AddButton("Upper", canvas, At(Vec2{140.0f}, Vec2{100.0f}));
    AddButton("Child", upper.Object(), At(Vec2{0.0f}, Vec2{20.0f}));

    Tap(Vec2{150.0f});
    Tap(Vec2{110.0f});
    Tap(Vec2{230.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Child", "Lower", "Upper"}));
}

TEST_F(ButtonDispatchTest, TopMostCanvasWinsBySortOrderThenByShowingLast) {
    GameObject& front = AddCanvas("Front", 5);
    GameObject& later = AddCanvas("Later");
    AddButton("OnFront", front, Square);
    // Added after OnFront and at the same place, so creation order would favour this one; the sort
    // order of 5 has to outweigh it.
    AddButton("OnCanvas", canvas, Square);
    AddButton("OnLater", later, At(Vec2{300.0f}, Vec2{100.0f}));
    // This button is newer than OnLater, but its canvas was shown earlier. The canvases are
    // compared before their buttons are.
    AddButton("UnderLater", canvas, At(Vec2{300.0f}, Vec2{100.0f}));

    Tap(Inside);
    Tap(Vec2{350.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnFront", "OnLater"}));

    // Shown again, the first canvas comes above the other of its sort order.
    canvas.SetActive(false);
    canvas.SetActive(true);
    Tap(Vec2{350.0f});
    EXPECT_EQ(Clicks("UnderLater"), 1);
}

// The screen is half the canvas size, so one canvas unit is half a pixel. Inner spans 100 to 300
// units, which is 50 to 150 pixels, and Below stretches to fill it.
TEST_F(ButtonDispatchTest, CanvasBelowACanvasIsAnElementOfIt) {
    engine.GetInput().SetScreenSize(540, 960);
    GameObject& inner = AddElement("Inner", canvas, At(Vec2{100.0f}, Vec2{200.0f}));
    Canvas& innerCanvas = *inner.AddComponent<Canvas>();
    // As a canvas of its own, Inner would rise above Over with this order and would ignore the
    // screen scale with the mode set below. The expectations hold only if both settings have no
    // effect on a nested canvas.
    innerCanvas.m_SortingOrder = 9;
    innerCanvas.m_ScaleMode = CanvasScaleMode::ConstantPixelSize;
    Button& below = AddButton("Below", inner, Layout{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{0.0f}});
    AddButton("Over", canvas, At(Vec2{200.0f}, Vec2{200.0f}));

    EXPECT_EQ(below.Object().GetComponent<RectTransform>()->ScreenRect(), (Rect{Vec2{50.0f}, Vec2{150.0f}}))
        << "the outer canvas's units and the inner one's rectangle";
    // Over spans 100 to 200 pixels, so 140 is on both buttons and the later sibling gets it, while
    // 60 is on Below alone.
    Tap(Vec2{140.0f});
    Tap(Vec2{60.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Below"})) << "drawn in the outer canvas's order";
}

// One way to change the scene before a tap at the button's centre. The arrange step runs once
// Panel and Play exist, and clicks is 0 or 1 because the test also reads it as whether the button
// can be reached.
struct BlockCase {
    const char* name;
    // A plain function pointer, so a case's lambda cannot capture anything and must work through
    // these arguments.
    void (*arrange)(UIFixture& ui, GameObject& canvas, Button& button);
    int clicks;
};

const BlockCase BlockCases[] = {
    {"Hidden", [](UIFixture&, GameObject&, Button& b) { b.Object().SetActive(false); }, 0},
    {"UnderAHiddenParent",
     [](UIFixture&, GameObject& canvas, Button& b) {
         GameObject* panel = canvas.GetScene().Find("Canvas/Panel");
         // Play itself stays active here; only its new parent is hidden, so the state must be
         // taken from the whole chain of parents.
         b.Object().GetTransform().SetParent(&panel->GetTransform(), false);
         panel->SetActive(false);
     },
     0},
    {"OnAHiddenCanvas", [](UIFixture&, GameObject& canvas, Button&) { canvas.SetActive(false); }, 0},
    {"NotInteractable", [](UIFixture&, GameObject&, Button& b) { b.m_Interactable = false; }, 0},
    {"CoveredByAnImage",
     [](UIFixture& ui, GameObject& canvas, Button&) { ui.AddImage("Cover", canvas, At(Vec2{0.0f}, Vec2{400.0f})); }, 0},
    {"CoveredByAnImageOnAHigherCanvas",
     [](UIFixture& ui, GameObject&, Button&) {
         GameObject& top = ui.AddCanvas("Top", 1);
         ui.AddImage("Cover", top, At(Vec2{0.0f}, Vec2{400.0f}));
     },
     0},
    {"UnderAnImageThatLetsTapsThrough",
     [](UIFixture& ui, GameObject& canvas, Button&) {
         ui.AddImage("Glow", canvas, At(Vec2{0.0f}, Vec2{400.0f})).m_RaycastTarget = false;
     },
     1},
    {"UnderAText",
     [](UIFixture& ui, GameObject& canvas, Button&) {
         ui.AddElement("Label", canvas, At(Vec2{0.0f}, Vec2{400.0f})).AddComponent<Text>();
     },
     1},
    {"OverAnImageShownBeforeIt",
     [](UIFixture& ui, GameObject& canvas, Button&) {
         // Panel is added before Play, so an image inside it is drawn beneath the button. Added
         // straight to the canvas, it would come after Play and cover it.
         ui.AddImage("Backdrop", *canvas.GetScene().Find("Canvas/Panel"), At(Vec2{0.0f}, Vec2{400.0f}));
     },
     1},
};

class ButtonBlockTest : public ButtonDispatchTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ButtonBlockTest, TapReachesOnlyAShownUncoveredInteractableButton) {
    // A bare element that fills the canvas. It carries no image, so it blocks nothing in the cases
    // that leave it alone.
    AddElement("Panel", canvas, Layout{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{0.0f}});
    Button& button = AddButton("Play", canvas, Square);
    GetParam().arrange(*this, canvas, button);
    Tap(Inside);
    EXPECT_EQ(Clicks("Play"), GetParam().clicks);
    // TapPoint must agree with a real tap: it gives a point exactly when the button would be
    // clicked there.
    EXPECT_EQ(engine.GetUI().TapPoint(button).has_value(), GetParam().clicks == 1);
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(UI, ButtonBlockTest, ::testing::ValuesIn(BlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonDispatchTest, HiddenOrDestroyedDuringThePressGetsNoClick) {
    Button& hidden = AddButton("Hidden", canvas, Square);
    Finger(Inside);
    hidden.Object().SetActive(false);
    // This frame lets the UI see the button hidden while the finger is still down. Without it,
    // hiding and showing would cancel out unseen between two frames.
    Step();
    hidden.Object().SetActive(true);
    Lift();
    EXPECT_EQ(Clicks("Hidden"), 0) << "shown again before the release";

    Button& doomed = AddButton("Doomed", canvas, At(Vec2{300.0f}, Vec2{100.0f}));
    Finger(Vec2{350.0f});
    engine.Destroy(doomed.Object());
    Step();
    // Takes the exact place of the destroyed button, so the release lands on a live button that
    // was never pressed. The doomed reference must not be used from here on.
    AddButton("Newcomer", canvas, At(Vec2{300.0f}, Vec2{100.0f}));
    Lift();
    EXPECT_TRUE(clicks.empty()) << "the press belonged to a button that is gone";
}

TEST_F(ButtonDispatchTest, InteractableBothWhenPressedAndWhenReleased) {
    Button& button = AddButton("Play", canvas, Square);
    button.m_Interactable = false;
    Finger(Inside);
    // Switched on while the finger is already down, so only the state at the time of the press can
    // stop this click.
    button.m_Interactable = true;
    Lift();
    EXPECT_EQ(Clicks("Play"), 0) << "pressed while it could not be pressed";

    Finger(Inside);
    button.m_Interactable = false;
    Lift();
    EXPECT_EQ(Clicks("Play"), 0) << "released after it was switched off";
}

TEST_F(ButtonDispatchTest, TheMouseClicksLikeAFinger) {
    AddButton("Play", canvas, Square);
    Mouse(true, Inside);
    Mouse(true, AlsoInside);
    EXPECT_EQ(Clicks("Play"), 0);
    Mouse(false, AlsoInside);
    EXPECT_EQ(Clicks("Play"), 1);
    Mouse(true, Inside);
    // The move and the release arrive together, and the new position decides, so the earlier press
    // inside is not enough.
    Mouse(false, Outside);
    EXPECT_EQ(Clicks("Play"), 1) << "the mouse released outside";
}

TEST_F(ButtonDispatchTest, OnlyTheFirstFingerIsThePointer) {
    AddButton("First", canvas, Square);
    AddButton("Second", canvas, At(Vec2{300.0f}, Vec2{100.0f}));

    Fingers({Touch{4, Inside}, Touch{9, Vec2{350.0f}}});
    // Finger 4 is gone, which ends the press and clicks First at once. Finger 9 stays down over
    // Second but does not take over as the pointer.
    Fingers({Touch{9, Vec2{350.0f}}});
    EXPECT_EQ(clicks, (std::vector<std::string>{"First"})) << "both down at once: the first listed counts";
    Lift();
    EXPECT_EQ(clicks.size(), 1u) << "the second finger never pressed";

    Finger(Inside, 2);
    Fingers({Touch{2, Inside}, Touch{3, Vec2{350.0f}}});
    Finger(Inside, 2);
    Lift();
    EXPECT_EQ(clicks, (std::vector<std::string>{"First", "First"})) << "a finger added later is not the pointer";
}

// A window backend may mirror a finger as the mouse: while any finger is
// down, the mouse presses nothing.
TEST_F(ButtonDispatchTest, TheMouseIsNotThePointerWhileAFingerIsDown) {
    AddButton("Play", canvas, Square);
    Fingers({Touch{1, Inside}, Touch{2, Outside}});
    // Finger 1 leaves while on Play, which clicks it. Finger 2 stays down outside and so keeps the
    // mouse out of play until the Lift below.
    Finger(Outside, 2);
    EXPECT_EQ(Clicks("Play"), 1);
    Mouse(true, Inside);
    Mouse(false, Inside);
    EXPECT_EQ(Clicks("Play"), 1) << "finger 2 is still down";
    Lift();
    Mouse(true, Inside);
    Mouse(false, Inside);
    EXPECT_EQ(Clicks("Play"), 2);
}

TEST_F(ButtonDispatchTest, PointerStateInPixelsAndCanvasUnits) {
    engine.GetInput().SetScreenSize(540, 960);
    Finger(Vec2{270.0f, 96.0f});
    // Kept as a reference, so the later checks read the state as each following frame updates it.
    const PointerState& pointer = engine.GetUI().Pointer();
    EXPECT_TRUE(pointer.held && pointer.pressedThisFrame);
    EXPECT_EQ(canvas.GetComponent<Canvas>()->ScreenToCanvas(pointer.position), (Vec2{540.0f, 192.0f}));
    Finger(Vec2{280.0f, 96.0f});
    EXPECT_FALSE(pointer.pressedThisFrame);
    Lift();
    EXPECT_TRUE(pointer.releasedThisFrame && !pointer.held);
    // A lifted finger brings no position of its own, so the last one must be kept for the release.
    EXPECT_EQ(pointer.position, (Vec2{280.0f, 96.0f})) << "released where last seen";
}

TEST_F(ButtonDispatchTest, TapPointIsTheCentreInPixelsAndATapThereClicks) {
    engine.GetInput().SetScreenSize(540, 960);
    Button& button = AddButton("Continue", canvas, At(Vec2{100.0f, 200.0f}, Vec2{300.0f, 100.0f}));
    const auto point = engine.GetUI().TapPoint(button);
    ASSERT_TRUE(point.has_value());
    // The button spans 100 to 400 by 200 to 300 units. Its centre is (250, 250), which is halved
    // to pixels on this screen.
    EXPECT_EQ(*point, (Vec2{125.0f, 125.0f}));
    Tap(*point);
    EXPECT_EQ(Clicks("Continue"), 1);

    // The left edge moves to 2000 units, beyond the canvas width of 1080, so no part of the button
    // can be tapped.
    button.Object().GetComponent<RectTransform>()->m_AnchoredPosition = Vec2{2000.0f, 200.0f};
    EXPECT_FALSE(engine.GetUI().TapPoint(button).has_value()) << "off the screen";
}

// The path the autopilot takes: a scripted finger and mouse on a small
// screen, through the headless backend, at the point the button is drawn.
TEST_F(ButtonDispatchTest, ScriptedFingerAndMouseClickWhereTheButtonIsDrawn) {
    // Spans 300 to 780 by 200 to 360 units. At half scale the finger's (270, 140) is the centre,
    // the mouse's (380, 110) is (760, 220) and still inside, and the last tap's x of 100 is 200,
    // left of the button.
    Button& button = AddButton("Retry", canvas, At(Vec2{300.0f, 200.0f}, Vec2{480.0f, 160.0f}));
    std::string error;
    auto timeline = InputTimeline::Parse(R"({"screen": [540, 960], "events": [
        {"time": 0.1, "touch": {"id": 3, "phase": "down", "x": 270, "y": 140}},
        {"time": 0.2, "touch": {"id": 3, "phase": "up"}},
        {"time": 0.3, "mouse": {"button": true, "x": 380, "y": 110}},
        {"time": 0.4, "mouse": {"button": false}},
        {"time": 0.5, "touch": {"id": 3, "phase": "down", "x": 100, "y": 140}},
        {"time": 0.6, "touch": {"id": 3, "phase": "up"}}]})",
                                         "tap.json", error);
    ASSERT_TRUE(timeline) << error;
    HeadlessBackend backend(engine, 1.0f / 60.0f, std::move(*timeline));
    backend.RunFrame();
    EXPECT_EQ(engine.GetUI().TapPoint(button), (Vec2{270.0f, 140.0f}));
    // Sixty frames of a sixtieth of a second run for about one second, past the last event at 0.6.
    for (int frame = 0; frame < 60; ++frame) backend.RunFrame();
    EXPECT_EQ(Clicks("Retry"), 2) << "the finger and the mouse on it; the last tap is beside it";
}

// A long button turned a quarter about its lower left corner, its pivot:
// it stands up left of that corner, and is hit there, not where it lay.
TEST_F(ButtonDispatchTest, ATurnedButtonIsHitWhereItIsDrawnTurned) {
    Button& bar = AddButton("Bar", canvas, At(Vec2{100.0f}, Vec2{300.0f, 40.0f}));
    // A quarter turn takes an offset (x, y) from the pivot to (-y, x). The bar then spans 60 to
    // 100 across and 100 to 400 up, and its centre offset (150, 20) becomes (-20, 150), which is
    // the point (80, 250).
    bar.GetTransform().SetLocalRotation(Math::EulerDegrees(Vec3{0.0f, 0.0f, 90.0f}));
    Tap(Vec2{300.0f, 120.0f});
    EXPECT_EQ(Clicks("Bar"), 0) << "where it lies unturned";
    Tap(Vec2{80.0f, 350.0f});
    EXPECT_EQ(Clicks("Bar"), 1);
    const auto centre = engine.GetUI().TapPoint(bar);
    ASSERT_TRUE(centre.has_value());
    // Compared with a tolerance because the rotation brings in rounding.
    EXPECT_NEAR(centre->x, 80.0f, 1e-3f) << "the autopilot taps its turned centre";
    EXPECT_NEAR(centre->y, 250.0f, 1e-3f);
}

}  // namespace
}  // namespace UITest
