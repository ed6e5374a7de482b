// Screens written as content: a button's click listener wired in the scene
// file reaches its target's method, and interface values that cannot be used
// give one warning naming the object and the field, and a safe value.

#include <gtest/gtest.h>

#include <string>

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

class Counter : public Component {
public:
    static constexpr const char* TypeName = "Counter";
    static void RegisterMethods(MethodTable<Counter>& methods) { methods.Add("Btn_Count", &Counter::Btn_Count); }
    void Btn_Count() { ++count; }
    int count = 0;
};

class ScreenContentTest : public ContentTest::ContentFixture {
protected:
    ScreenContentTest() {
        RegisterUITypes(engine.Registry());
        engine.Registry().AddComponent<Counter>();
    }

    // A scene with one canvas holding `objects`.
    bool LoadScreen(const std::string& objects, const std::string& canvasFields = "{}") {
        Write("scenes/Screen", R"({"objects": [{"name": "Game", "components": [{"type": "Counter"}]},
            {"name": "Canvas", "components": [{"type": "Canvas", "fields": )" +
                                   canvasFields + R"(}], "children": [)" + objects + "]}]}");
        return engine.Scenes().LoadNow("Screen");
    }

    void Tap(Vec2 pixels) {
        const Touch touch{1, pixels};
        engine.GetInput().SetTouches(&touch, 1);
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
    EXPECT_EQ(engine.ActiveScene().Find("Game")->GetComponent<Counter>()->count, 1);
}

struct BadValueCase {
    const char* name;
    const char* type;
    const char* fields;
    const char* warning;
    bool (*safe)(const GameObject& object);
};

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
    ASSERT_TRUE(LoadScreen(std::string(R"({"name": "Bad", "components": [{"type": ")") + c.type + R"(", "fields": )" +
                           c.fields + "}]}"))
        << LastLine();
    EXPECT_EQ(log().Count(c.warning), 1u) << LastLine();
    EXPECT_EQ(log().Count("[UI]"), 1u);
    EXPECT_TRUE(c.safe(*engine.ActiveScene().Find("Canvas/Bad")));

    ASSERT_TRUE(engine.Scenes().LoadNow("Screen"));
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
    Tap(Vec2{500.0f});
    Tap(Vec2{500.0f});
    EXPECT_EQ(engine.ActiveScene().Find("Game")->GetComponent<Counter>()->count, 2);
    EXPECT_EQ(log().Count("has no method \"Btn_Cuont\""), 1u);
}

}  // namespace
}  // namespace UITest
