// Screens written as content: a button's click listener wired in the scene
// file reaches its target's method, and interface values that cannot be used
// give one warning naming the object and the field, and a safe value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Content/Authored.h"
#include "Platform/Core/ComponentType.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UITypes.h"
#include "unit/Content/ContentFixture.h"

namespace UITest {
namespace {

using namespace Platform;

// Scenes are written as JSON text, loaded through the engine's scene loader and then tapped or
// inspected. The component declared here is the target of the buttons' listeners and records each
// call, so a test can tell which method ran, how often and with what number. The fixture registers
// the types, wraps a test's objects in a canvas and taps with a finger. Some tests follow a click
// from the scene text to the method, also after a reload; others load bad values and count the
// lines in the log.
class Counter : public Component {
public:
    // The scene text in LoadScreen uses this same word as the component's type, so the two must
    // change together.
    static constexpr const char* TypeName = "Counter";
    // Scene files refer to methods by these strings. One method takes nothing and one takes a
    // number, so both kinds of listener can be tried.
    static void RegisterMethods(MethodTable<Counter>& methods) {
        methods.Add("Btn_Count", &Counter::Btn_Count);
        methods.Add("Btn_Pick", &Counter::Btn_Pick);
    }
    void Btn_Count() { ++count; }
    // Keeps the order and the repeats, so a call that came twice or from the wrong button shows.
    void Btn_Pick(int item) { picked.push_back(item); }
    int count = 0;
    std::vector<int> picked;
};

class ScreenContentTest : public ContentTest::ContentFixture {
protected:
    ScreenContentTest() {
        // The types have to be registered before a scene that names them is loaded; the
        // constructor does it ahead of every test body.
        RegisterUITypes(engine.Registry());
        engine.Registry().AddComponent<Counter>();
    }

    // A scene with one canvas holding `objects`.
    bool LoadScreen(const std::string& objects, const std::string& canvasFields = "{}") {
        // Game stands beside the canvas at the root, where the listeners' references and
        // Find("Game") reach it; the test's objects are found under "Canvas/". The text is spliced
        // in as it is, so several objects need commas between them.
        Write("scenes/Screen", R"({"objects": [{"name": "Game", "components": [{"type": "Counter"}]},
            {"name": "Canvas", "components": [{"type": "Canvas", "fields": )" +
                                   canvasFields + R"(}], "children": [)" + objects + "]}]}");
        return engine.Scenes().LoadNow("Screen");
    }

    void Tap(Vec2 pixels) {
        const Touch touch{1, pixels};
        engine.GetInput().SetTouches(&touch, 1);
        // The finger is down for one frame and gone in the next; the click needs both, as a press
        // alone is not yet a tap.
        engine.Frame(1.0f / 60.0f);
        engine.GetInput().SetTouches(nullptr, 0);
        engine.Frame(1.0f / 60.0f);
    }
};

TEST_F(ScreenContentTest, ClickListenerWiredInTheSceneReachesItsTargetMethod) {
    ASSERT_TRUE(LoadScreen(R"({"name": "Count", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                             "anchoredPosition": [100, 100], "sizeDelta": [200, 100]}},
        {"type": "Image", "fields": {"color": [0.26, 0.63, 0.28]}},
        {"type": "Button", "fields": {"onClickTargets": [{"ref": "Game"}], "onClickMethods": ["Btn_Count"]}}]})"))
        << LastLine();
    // Half the design size, so canvas units and pixels differ and a mix-up of the two would show.
    // The button covers 100..300 by 100..200 units, its centre is (200, 150), and at scale 0.5
    // that is pixel (100, 75).
    engine.GetInput().SetScreenSize(540, 960);
    Button& button = *engine.ActiveScene().Find("Canvas/Count")->GetComponent<Button>();
    const auto point = engine.GetUI().TapPoint(button);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(*point, (Vec2{100.0f, 75.0f}));

    Tap(*point);
    Counter& counter = *engine.ActiveScene().Find("Game")->GetComponent<Counter>();
    EXPECT_EQ(counter.count, 1);

    // Every attempt reloads the scene; the copy's listener points at the new scene's target.
    ASSERT_TRUE(engine.Scenes().LoadNow("Screen"));
    Tap(*point);
    // Looked up again, since `counter` belongs to the scene that was replaced. The new counter
    // starts at 0, so 1 means the tap reached it; a listener still tied to the old target would
    // leave 0.
    EXPECT_EQ(engine.ActiveScene().Find("Game")->GetComponent<Counter>()->count, 1);
}

struct BadValueCase {
    const char* name;
    const char* type;
    const char* fields;
    const char* warning;
    // A plain function pointer, so the lambdas in the table cannot capture anything; each judges
    // the loaded object alone.
    bool (*safe)(const GameObject& object);
};

// Amounts beyond a range end at its nearest bound: a fill of 1.5 and a match of 2 both become 1.
// Unknown numbers for a kind or mode, and sizes that are not above 0, give way to a fixed value
// instead, such as UpperLeft for alignment 9 or a scale of 1 for -2.
const BadValueCase BadValues[] = {
    {"TextAlignmentPastTheNineAnchors", "Text", R"({"alignment": 9})",
     "Text on \"Bad\": alignment is not one of the nine anchors",
     [](const GameObject& o) { return o.GetComponent<Text>()->m_Alignment == TextAnchor::UpperLeft; }},
    {"TextFontSizeZero", "Text", R"({"fontSize": 0})", "Text on \"Bad\": fontSize must be above 0",
     [](const GameObject& o) { return o.GetComponent<Text>()->m_FontSize == Text::DefaultFontSize; }},
    {"ImageFillAmountAboveOne", "Image", R"({"type": 3, "fillAmount": 1.5})",
     "Image on \"Bad\": fillAmount must lie in 0..1",
     [](const GameObject& o) { return o.GetComponent<Image>()->fillAmount == 1.0f; }},
    {"ImageFillMethodUnknown", "Image", R"({"fillMethod": 7})", "Image on \"Bad\": fillMethod is not 0..4",
     [](const GameObject& o) { return o.GetComponent<Image>()->m_FillMethod == FillMethod::Horizontal; }},
    {"ImageTypeUnknown", "Image", R"({"type": -1})", "Image on \"Bad\": type is not 0..3",
     [](const GameObject& o) { return o.GetComponent<Image>()->m_Type == ImageType::Simple; }},
    {"CanvasReferenceResolutionZero", "Canvas", R"({"referenceResolution": [0, 1920]})",
     "Canvas on \"Bad\": referenceResolution must be two sizes above 0",
     [](const GameObject& o) { return o.GetComponent<Canvas>()->ScaleFactor() == 1.0f; }},
    {"CanvasMatchPastHeight", "Canvas", R"({"matchWidthOrHeight": 2})",
     "Canvas on \"Bad\": matchWidthOrHeight must lie in 0..1",
     [](const GameObject& o) { return o.GetComponent<Canvas>()->m_MatchWidthOrHeight == 1.0f; }},
    {"CanvasScreenMatchModeUnknown", "Canvas", R"({"screenMatchMode": 2, "matchWidthOrHeight": 1})",
     "Canvas on \"Bad\": screenMatchMode is not 0 (match) or 1 (expand)",
     [](const GameObject& o) {
         // The match of 1 in this row is valid, so the single warning comes from the mode alone.
         return o.GetComponent<Canvas>()->m_ScreenMatchMode == CanvasScreenMatchMode::MatchWidthOrHeight;
     }},
    {"CanvasScaleFactorNegative", "Canvas", R"({"scaleMode": 0, "scaleFactor": -2})",
     "Canvas on \"Bad\": scaleFactor must be above 0",
     [](const GameObject& o) { return o.GetComponent<Canvas>()->ScaleFactor() == 1.0f; }},
    {"CanvasRenderModeUnknown", "Canvas", R"({"renderMode": 2})", "Canvas on \"Bad\": renderMode is not 0",
     [](const GameObject& o) {
         return o.GetComponent<Canvas>()->m_RenderMode == CanvasRenderMode::ScreenSpaceOverlay;
     }},
};

class BadScreenValueTest : public ScreenContentTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadScreenValueTest, OneWarningNamingTheObjectAndASafeValue) {
    const BadValueCase& c = GetParam();
    // Each row's object is named Bad, which the warnings and the lookup below rely on. A bad value
    // must not make the load itself fail.
    ASSERT_TRUE(LoadScreen(std::string(R"({"name": "Bad", "components": [{"type": ")") + c.type + R"(", "fields": )" +
                           c.fields + "}]}"))
        << LastLine();
    EXPECT_EQ(log().Count(c.warning), 1u) << LastLine();
    // Counting by the tag as well catches a second warning with other words, which the exact text
    // above would miss.
    EXPECT_EQ(log().Count("[UI]"), 1u);
    EXPECT_TRUE(c.safe(*engine.ActiveScene().Find("Canvas/Bad")));

    ASSERT_TRUE(engine.Scenes().LoadNow("Screen"));
    // The log still holds the line from the first load, so a count of 1 means the reload added
    // none.
    EXPECT_EQ(log().Count("[UI]"), 1u) << "said once, not at every reload";
}

INSTANTIATE_TEST_SUITE_P(UI, BadScreenValueTest, ::testing::ValuesIn(BadValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenContentTest, ListenerNamingAMissingMethodIsOneErrorAndTheOthersStillRun) {
    ASSERT_TRUE(LoadScreen(R"({"name": "Count", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Button", "fields": {"onClickTargets": [{"ref": "Game"}, {"ref": "Game"}],
                                      "onClickMethods": ["Btn_Cuont", "Btn_Count"]}}]})"))
        << LastLine();
    // The button is stretched over the whole canvas, so the exact point does not matter as long as
    // it is on the screen.
    Tap(Vec2{500.0f});
    Tap(Vec2{500.0f});
    // Both taps count although the listener before this one names no real method; the error below
    // still appears once, not once a tap.
    EXPECT_EQ(engine.ActiveScene().Find("Game")->GetComponent<Counter>()->count, 2);
    EXPECT_EQ(log().Count("has no method \"Btn_Cuont\""), 1u);
}

// Item buttons made from one template differ only in the number they pass:
// each tap reaches the method with its own button's number, and a copy of
// the scene keeps them.
TEST_F(ScreenContentTest, AListenerPassesItsOwnNumberToAMethodTakingOne) {
    // Three buttons 100 wide at x 0, 200 and 400 pass 10, 11 and 12, so they neither overlap nor
    // share a number.
    std::string buttons;
    for (int item = 0; item < 3; ++item)
        buttons += (item ? ", " : "") + std::string(R"({"name": "Item_)") + std::to_string(item) +
                   R"(", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                 "anchoredPosition": [)" +
                   std::to_string(item * 200) + R"(, 0], "sizeDelta": [100, 100]}},
            {"type": "Image"},
            {"type": "Button", "fields": {"onClickTargets": [{"ref": "Game"}], "onClickMethods": ["Btn_Pick"],
                                          "onClickArguments": [)" +
                   std::to_string(item + 10) + "]}}]}";
    ASSERT_TRUE(LoadScreen(buttons)) << LastLine();
    engine.GetInput().SetScreenSize(1080, 1920);
    // The second round runs on the scene loaded at the end of the first, with a fresh counter, so
    // the same four numbers are expected again and not eight.
    for (int reload = 0; reload < 2; ++reload) {
        // Out of order and with a repeat, so that numbers handed out by the order of tapping or
        // creation would not match.
        for (const char* item : {"Item_2", "Item_0", "Item_1", "Item_2"}) {
            const auto point = engine.GetUI().TapPoint(
                *engine.ActiveScene().Find(std::string("Canvas/") + item)->GetComponent<Button>());
            ASSERT_TRUE(point.has_value()) << item;
            Tap(*point);
        }
        EXPECT_EQ(engine.ActiveScene().Find("Game")->GetComponent<Counter>()->picked,
                  (std::vector<int>{12, 10, 11, 12}));
        EXPECT_EQ(engine.ActiveScene().Find("Game")->GetComponent<Counter>()->count, 0);
        ASSERT_TRUE(engine.Scenes().LoadNow("Screen"));
    }
}

// A number given to a method that takes none, or none to one that takes a
// number, reaches nothing: one error each, and the listeners after it run.
TEST_F(ScreenContentTest, AListenerWhoseNumberDoesNotFitItsMethodIsOneError) {
    // Numbers pair with listeners by position: Btn_Count gets 4, the first Btn_Pick gets 7, and
    // the third listener is past the end of the list and passes none.
    ASSERT_TRUE(LoadScreen(R"({"name": "Count", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Button", "fields": {"onClickTargets": [{"ref": "Game"}, {"ref": "Game"}, {"ref": "Game"}],
                                      "onClickMethods": ["Btn_Count", "Btn_Pick", "Btn_Pick"],
                                      "onClickArguments": [4, 7]}}]})"))
        << LastLine();
    Tap(Vec2{500.0f});
    Tap(Vec2{500.0f});
    const Counter& counter = *engine.ActiveScene().Find("Game")->GetComponent<Counter>();
    EXPECT_EQ(counter.count, 0);
    // One 7 for each tap, from the middle listener; the misfits on either side of it neither stop
    // it nor add a number of their own.
    EXPECT_EQ(counter.picked, (std::vector<int>{7, 7}));
    EXPECT_EQ(log().Count("has no method \"Btn_Count\" taking a number"), 1u);
    // This text would match an error about either Btn_Pick listener, so a count of 1 also shows
    // that the one passing 7 raised none.
    EXPECT_EQ(log().Count("has no method \"Btn_Pick\""), 1u) << "the third passes nothing";
}

}  // namespace
}  // namespace UITest
