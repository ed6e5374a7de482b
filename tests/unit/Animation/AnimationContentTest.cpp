/*
 * Writes animation records as JSON through the content fixture, loads them back and checks the
 * objects that come out. The main test goes the whole way: a prefab names a controller, the
 * controller names a clip, and the clip's curves move and tint the instance while frames are run
 * by hand. The others check a camera's fields and the error line a malformed clip leaves in the
 * log. Records find each other by path, so the paths given to Write must match those inside the
 * JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/UI/Image.h"
#include "unit/Content/ContentFixture.h"

namespace ContentTest {
namespace {

// The screen controller's transition: a curtain that slides in on
// "TransitionOut" and fades its picture.
constexpr const char* CurtainIn = R"({"asset": "AnimationClip", "fields": {
  "length": 0.5,
  "tracks": [
    {"path": "Curtain", "property": "position",
     "y": {"keys": [{"time": 0, "value": 2000, "outTangent": -4000}, {"time": 0.5, "value": 0, "inTangent": -4000}]}},
    {"path": "Curtain", "property": "color", "a": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}},
    {"path": "Curtain/Logo", "property": "color", "g": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}}
  ]
}})";

// "Open" has no clip, so nothing moves until "TransitionOut" is set. The any-state transition
// gives no duration; the way back has a fade of 0.25.
constexpr const char* Controller = R"({"asset": "AnimatorController", "fields": {
  "triggers": ["TransitionIn", "TransitionOut"],
  "defaultState": "Open",
  "states": [{"name": "Open"}, {"name": "Closing", "clip": {"asset": "animations/CurtainIn"}}],
  "transitions": [{"anyState": true, "to": "Closing", "trigger": "TransitionOut"},
                  {"from": "Closing", "to": "Open", "trigger": "TransitionIn", "duration": 0.25}]
}})";

// The curtain starts at the height of the clip's first key. Its picture is a mesh and the logo's
// is a screen image, so one clip has to colour two kinds of component.
constexpr const char* Transition = R"({"object": {
  "name": "Transition",
  "components": [{"type": "Animator", "fields": {"controller": {"asset": "animations/Screens"}}}],
  "children": [{"name": "Curtain", "position": [0, 2000, 0], "components": [
    {"type": "MeshRenderer", "fields": {"mesh": "Quad", "materials": [{"asset": "materials/Curtain"}]}}],
    "children": [{"name": "Logo", "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}}]}]}]
}})";

class AnimationContentTest : public ContentFixture {
protected:
    // The component and asset types have to be registered before a test reads a record that names
    // them.
    AnimationContentTest() { Platform::RegisterPlatformTypes(engine.Registry()); }
};

TEST_F(AnimationContentTest, AControllerItsClipsAndTheirCurvesComeFromContent) {
    Write("animations/CurtainIn", CurtainIn);
    Write("animations/Screens", Controller);
    Write("materials/Curtain", R"({"asset": "Material", "fields": {"color": [0, 0, 0, 0]}})");
    Write("prefabs/Transition", Transition);
    GameObject* prefab = content().GetPrefab("prefabs/Transition");
    // ASSERT rather than EXPECT, because the pointer is dereferenced next; the last log line tells
    // why a load failed.
    ASSERT_NE(prefab, nullptr) << LastLine();
    GameObject& transition = engine.Instantiate(*prefab);
    auto& animator = *transition.GetComponent<Animator>();
    EXPECT_EQ(animator.CurrentStateName(), "Open");

    animator.SetTrigger("TransitionOut");
    // The trigger is taken in this frame and "Closing" starts at time 0, so the 15 frames that
    // follow bring the clip to 0.25 s.
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Closing");
    for (int i = 0; i < 15; ++i) engine.Frame(1.0f / 60.0f);
    Transform& curtain = *transition.GetTransform().Find("Curtain");
    // Straight tangents: the line from 2000 to 0, at a quarter second half-way.
    EXPECT_NEAR(curtain.LocalPosition().y, 1000.0f, 1.0f);
    auto& renderer = *curtain.Object().GetComponent<MeshRenderer>();
    // Half-way between two keys with equal tangents the curve is at the mean of their values, so
    // alpha is 0.5 without any tangents in the record.
    EXPECT_NEAR(renderer.Color().a, 0.5f, 0.01f);
    // A screen image takes the clip's colour too.
    const auto& logo = *curtain.Find("Logo")->Object().GetComponent<Image>();
    EXPECT_NEAR(logo.Color().g, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(logo.Color().r, 1.0f);
    // The shared material of the content stays as authored.
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->m_Color.a, 0.0f);
    EXPECT_EQ(renderer.m_Mesh, "Quad");
}

TEST_F(AnimationContentTest, ACameraReadsItsLens) {
    Write("prefabs/Eye", R"({"object": {"name": "Eye", "components": [
      {"type": "Camera", "fields": {"fieldOfView": 45, "nearClipPlane": 0.1, "farClipPlane": 300}}]}})");
    // The fields are read from the prefab itself; no instance is made.
    GameObject* prefab = content().GetPrefab("prefabs/Eye");
    ASSERT_NE(prefab, nullptr) << LastLine();
    const auto& camera = *prefab->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera.m_FieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(camera.m_NearClipPlane, 0.1f);
    EXPECT_FLOAT_EQ(camera.m_FarClipPlane, 300.0f);
}

struct BadClip {
    const char* name;
    // JSON text put unquoted into the record as the value of "tracks", so it has to be a complete
    // value.
    const char* tracks;
    // Only a part of the log line, so a case may leave out the file name in front.
    const char* expected;
};

class BadClipTest : public AnimationContentTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadClipTest, IsOneLineNamingTheFieldInsideTheRecord) {
    // The two braces added at the end close "fields" and the record, which leaves the fault inside
    // the tracks as the one error.
    Write("animations/Bad",
          std::string(R"({"asset": "AnimationClip", "fields": {"tracks": )") + GetParam().tracks + "}}");
    // One bad field fails the whole asset: the result is null, not a clip with the rest of its
    // tracks.
    EXPECT_EQ(content().GetAsset("animations/Bad"), nullptr);
    EXPECT_EQ(log().ErrorCount(), 1u);
    EXPECT_NE(LastLine().find(GetParam().expected), std::string::npos) << LastLine();
}

// The messages lead from the track through the channel to the key, counted from 0. A wrong type is
// reported with what was found, an unknown field by its name. Case names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Clips, BadClipTest,
    ::testing::Values(BadClip{"KeyTimeNotANumber", R"([{"property": "scale", "x": {"keys": [{"time": "soon"}]}}])",
                              R"(animations/Bad.json: tracks[0]: x: keys[0]: time: expected a number, got "soon")"},
                      BadClip{"MisspeltKeyField", R"([{"property": "scale", "x": {"keys": [{"tme": 1}]}}])",
                              R"(tracks[0]: x: keys[0]: "tme" is not a field here)"},
                      BadClip{"CurveNotAnObject", R"([{"property": "scale", "x": [0, 1]}])",
                              R"(tracks[0]: x: expected an object {...}, got a list of 2)"}),
    [](const ::testing::TestParamInfo<BadClip>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ContentTest
