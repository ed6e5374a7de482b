// The world renderer on a real GLES 3 context (Mesa under a private Xvfb):
// small scenes made in code, drawn and read back pixel by pixel. A camera at
// the origin looks down +z at boxes a few units ahead.

#include "Platform/Render/Gl/GlRenderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleEffect.h"
#include "e2e/TempDir.h"
#include "unit/Render/GlTestWindow.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {
namespace {

using namespace Platform;

constexpr int Width = 90;
constexpr int Height = 160;
constexpr Color PlainRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};

EngineSettings FixtureContent() {
    EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = BRINDLE_SOURCE_DIR "/tests/fixtures/render";
    return settings;
}

// Straight-line distance between two colours in byte steps: 0 when equal, about 442 from black to
// white. A limit of 2.0 forgives one rounding step in each channel.
double Distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// Rounds to the nearest byte, so 0.5 becomes 128 (127.5 rounded up), and does not clamp: a channel
// outside 0..1 gives a number no pixel can have.
Rgb Bytes(Color c) {
    return Rgb{static_cast<int>(std::lround(c.r * 255.0f)), static_cast<int>(std::lround(c.g * 255.0f)),
               static_cast<int>(std::lround(c.b * 255.0f))};
}

::testing::AssertionResult IsReddish(Rgb pixel) {
    if (pixel.r > 180 && pixel.g < 70 && pixel.b < 70) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ") is not red";
}

::testing::AssertionResult IsBluish(Rgb pixel) {
    if (pixel.b > 180 && pixel.r < 70 && pixel.g < 70) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ") is not blue";
}

class GlRendererTest : public ::testing::Test {
protected:
    // The order matters: the window needs the display, and the renderer needs both the window's
    // current context and the engine. A skip or a failed assert returns from here with the later
    // members still empty, and GoogleTest then leaves out the test body.
    void SetUp() override {
        SKIP_WITHOUT_XVFB(display);
        window.emplace(Width, Height);
        ASSERT_TRUE(window->Opened()) << window->Failure();
        engine.emplace(FixtureContent());
        RegisterPlatformTypes(engine->Registry());
        // The same size goes to the window, the input and Render, so a screen point from the
        // camera is also a pixel of the window.
        engine->GetInput().SetScreenSize(Width, Height);
        renderer.emplace(*engine);
        scene().CreateObject("Camera").AddComponent<Camera>();
        red.m_Color = PlainRed;
    }

    Scene& scene() { return engine->ActiveScene(); }

    // Gives the object one material slot holding the caller's pointer, so objects placed with the
    // same material share it. The returned renderer lets a test change the slots or the transform
    // afterwards.
    MeshRenderer& Place(const char* name, Vec3 position, Material* material, const char* mesh = "Box") {
        GameObject& object = scene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto* drawn = object.AddComponent<MeshRenderer>();
        drawn->m_Mesh = mesh;
        drawn->m_Materials = {material};
        return *drawn;
    }

    // Nothing here presents the frame, so the picture stays in the back buffer for the pixel reads
    // that follow.
    RenderStats Draw() {
        renderer->Render(Vec2{Width, Height});
        return renderer->LastFrameStats();
    }

    // Where a point of the world is drawn.
    Rgb At(Vec3 world) {
        const Vec3 screen = scene().FindComponent<Camera>()->WorldToScreenPoint(world);
        return window->Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    Rgb Middle() { return window->Pixel(Width / 2, Height / 2); }
    Rgb Corner() { return window->Pixel(2, 2); }
    Rgb Sky() { return Bytes(scene().Render().fog.color); }

    XvfbDisplay display;
    std::optional<GlTestWindow> window;
    std::optional<Engine> engine;
    // Before the engine and the window: its device objects go while the context is there.
    std::optional<GlRenderer> renderer;
    Material red;
};

TEST_F(GlRendererTest, ABoxAheadIsDrawnInItsColourOnTheSky) {
    Place("Box", {0.0f, 0.0f, 5.0f}, &red);
    const RenderStats stats = Draw();
    EXPECT_TRUE(IsReddish(Middle()));
    EXPECT_LE(Distance(Corner(), Sky()), 2.0);
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 12);
}

// What the window backend does beside the first scene's load must leave no trace on the picture or the frame.
TEST_F(GlRendererTest, PreparingDrawsNothingAndTheFrameAfterItIsTheSame) {
    Material glass;
    glass.m_Color = Color{0.0f, 0.0f, 1.0f, 0.5f};
    Place("Box", {0.0f, 0.0f, 5.0f}, &red);
    Place("Glass", {0.0f, 0.0f, 3.0f}, &glass);
    const RenderStats unprepared = Draw();
    const Rgb middle = Middle();
    // Paints the buffer green by hand, so anything Prepare drew at the pixels read would show as
    // no longer exactly green.
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.reset();
    renderer.emplace(*engine);
    renderer->Prepare(Vec2{Width, Height});
    EXPECT_EQ(Distance(Middle(), Rgb{0, 255, 0}), 0.0) << "preparing drew something";
    EXPECT_EQ(Distance(Corner(), Rgb{0, 255, 0}), 0.0);
    const RenderStats prepared = Draw();
    EXPECT_EQ(Distance(Middle(), middle), 0.0);
    EXPECT_EQ(prepared.drawCalls, unprepared.drawCalls);
    EXPECT_EQ(prepared.triangles, unprepared.triangles);
}

// Programs kept between runs: the next start draws the same with them and says nothing. A kept file cut
// short, damaged, or of a format the driver does not know is one line naming it; the program is compiled
// afresh and kept whole again, so the start after that says nothing.
struct KeptProgramCase {
    const char* name;
    // Spoils the bytes of the kept world program.
    std::function<void(std::string&)> spoil;
    const char* said;
};

class GlRendererKeptProgramTest : public GlRendererTest, public ::testing::WithParamInterface<KeptProgramCase> {
protected:
    // Stands for the next run of the game: a new renderer over the same folder. The engine stays,
    // so the log gathers the lines of the starts together.
    void Start() {
        renderer.reset();
        renderer.emplace(*engine, kept.Path());
    }
    std::filesystem::path KeptWorld() const {
        for (const auto& entry : std::filesystem::directory_iterator(kept.Path()))
            if (entry.path().filename().string().starts_with("world-")) return entry.path();
        return {};
    }
    TempDir kept;
};

TEST_P(GlRendererKeptProgramTest, TheNextStartDrawsTheSame) {
    // A GLES 3 driver may offer no program binary format at all; then there is nothing to keep and
    // the test is skipped.
    if (!GlProgramCache(engine->GetLog(), kept.Path()).Keeps()) GTEST_SKIP() << "the driver keeps no programs";
    Place("Box", {0.0f, 0.0f, 5.0f}, &red);
    Start();
    Draw();
    ASSERT_TRUE(IsReddish(Middle()));
    const std::filesystem::path world = KeptWorld();
    ASSERT_FALSE(world.empty()) << "the world program is not kept";
    std::ifstream in(world, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    if (GetParam().spoil) GetParam().spoil(bytes);
    std::ofstream(world, std::ios::binary | std::ios::trunc) << bytes;
    // A kept program that is used is not written again.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // Sets the file's time a day back, so a rewrite is visible as a newer time.
    std::filesystem::last_write_time(world, longAgo);
    // Two starts: the first meets the spoiled file, complains and writes it anew; the second must
    // read the new one in silence. The counts below stay at 1 over both only if that happens.
    for (int start = 0; start < 2; ++start) {
        Start();
        Draw();
        EXPECT_TRUE(IsReddish(Middle()));
        EXPECT_LE(Distance(Corner(), Sky()), 2.0);
    }
    const std::size_t expected = GetParam().spoil ? 1u : 0u;
    EXPECT_EQ(engine->GetLog().Count(world.string() + ": the kept program \"world\" is not used"), expected);
    EXPECT_EQ(engine->GetLog().Count(GetParam().said), expected);
    EXPECT_EQ(engine->GetLog().Count("compiled afresh"), expected) << "one line in all";
    // The time is unchanged exactly when the file was left whole: a good file is not rewritten, a
    // spoiled one is.
    EXPECT_EQ(std::filesystem::last_write_time(world) == longAgo, !GetParam().spoil);
}

TEST_F(GlRendererKeptProgramTest, AFolderThatCannotBeWrittenIsOneLineAndTheGameDrawsOn) {
    if (!GlProgramCache(engine->GetLog(), kept.Path()).Keeps()) GTEST_SKIP() << "the driver keeps no programs";
    // A plain file in the middle of the path makes creating the folder fail whatever the user's
    // rights, even for root.
    std::ofstream(kept / "taken") << "a file where the folder would be";
    Place("Box", {0.0f, 0.0f, 5.0f}, &red);
    renderer.reset();
    renderer.emplace(*engine, kept / "taken" / "programs");
    Draw();
    EXPECT_TRUE(IsReddish(Middle()));
    EXPECT_EQ(engine->GetLog().Count("programs cannot be kept here"), 1u) << "one line for all three programs";
}

// Where the program's format is written: after the heading line and the origin (its length, then its text).
std::size_t FormatAt(const std::string& bytes) {
    // If the heading line with its newline takes 10 bytes and the origin is 20 long, the length is
    // read at 10 and the format begins at 10 + 4 + 20 = 34. The length is copied out with memcpy
    // because it need not be aligned.
    const std::size_t originAt = bytes.find('\n') + 1;
    std::uint32_t originLength = 0;
    std::memcpy(&originLength, bytes.data() + originAt, sizeof originLength);
    return originAt + sizeof originLength + originLength;
}

// Each spoiled case harms a different part. Whole has no spoil function, so nothing may be said.
// CutShort keeps the first half. Damaged flips bits of one byte near the end; XOR with a nonzero
// value is sure to change it. ForeignFormat overwrites the four format bytes, and the line
// expected is the driver's refusal, not a checksum mismatch.
INSTANTIATE_TEST_SUITE_P(
    Files, GlRendererKeptProgramTest,
    ::testing::Values(
        KeptProgramCase{"Whole", nullptr, ""},
        KeptProgramCase{"CutShort", [](std::string& b) { b.resize(b.size() / 2); }, "not a whole kept program"},
        KeptProgramCase{"Damaged", [](std::string& b) { b[b.size() - 9] ^= 0x5a; }, "does not match its checksum"},
        KeptProgramCase{"ForeignFormat", [](std::string& b) { std::memset(&b[FormatAt(b)], 0x7f, 4); },
                        "the driver no longer takes it"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlRendererTest, ASwitchedOffRendererIsNotDrawn) {
    Place("Box", {0.0f, 0.0f, 5.0f}, &red).SetEnabled(false);
    EXPECT_EQ(Draw().drawCalls, 0);
    EXPECT_LE(Distance(Middle(), Sky()), 2.0);
}

TEST_F(GlRendererTest, TheFogTurnsAFarObjectTowardTheFogColour) {
    MeshRenderer& far = Place("Far", {0.0f, 0.0f, 60.0f}, &red);
    // 12 times as large at 12 times the distance of 5: it looks as big as the plain box in the
    // other tests and still covers the middle.
    far.GetTransform().SetLocalScale(Vec3{12.0f});
    Fog& fog = scene().Render().fog;
    fog.start = 10.0f;
    // A distance of 60 is (60 - 10) / (70 - 10), about 0.83, of the way through the fog, while the
    // test asks only that the colour come more than halfway to the sky.
    fog.end = 70.0f;
    fog.enabled = false;
    Draw();
    const Rgb clear = Middle();
    fog.enabled = true;
    Draw();
    const Rgb fogged = Middle();
    EXPECT_TRUE(IsReddish(clear));
    EXPECT_LT(Distance(fogged, Sky()), Distance(clear, Sky()) / 2.0)
        << "fogged (" << fogged.r << ", " << fogged.g << ", " << fogged.b << ")";
}

TEST_F(GlRendererTest, AnOwnCopyShowsItsColourAndBatchesWithTheSharedMaterial) {
    const Vec3 left{-1.2f, 0.0f, 6.0f};
    const Vec3 right{1.2f, 0.0f, 6.0f};
    // Asking for Material(0) gives this renderer a copy of its own, so the change does not reach
    // red, as checked below.
    Place("Left", left, &red).Material(0)->m_Color = Blue;
    Place("Right", right, &red);
    const RenderStats stats = Draw();
    EXPECT_TRUE(IsBluish(At(left)));
    EXPECT_TRUE(IsReddish(At(right)));
    EXPECT_EQ(red.m_Color, PlainRed);
    // Two colours in one draw call: the colour must travel with the instance, not with the draw.
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(GlRendererTest, ManyCopiesOfOneMeshAreOneDrawAndThoseOutOfViewCostNothing) {
    // A 10 by 10 grid centred on the view axis: i = 37 is at x = 7 - 4.5 = 2.5 and y = 3 - 4.5 =
    // -1.5, the row coming from the whole-number division.
    for (int i = 0; i < 100; ++i)
        Place("Coin", {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f, 20.0f}, &red);
    Place("Behind", {0.0f, 0.0f, -5.0f}, &red);
    const RenderStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 100 * 12);
}

// A batch's solid and see-through instances live in buffers of their own that grow under their vertex arrays:
// from frame to frame its instances come and go, pass from solid to see-through and outgrow the buffer.
TEST_F(GlRendererTest, ABatchDrawsTheInstancesOfEachFrameAsTheyComeAndGo) {
    Material glass;
    glass.m_Color = Color{0.0f, 0.0f, 1.0f, 0.5f};
    scene().Render().ambient = Color{1.0f, 1.0f, 1.0f, 1.0f};
    const Vec3 left{-1.2f, 0.0f, 6.0f};
    const Vec3 right{1.2f, 0.0f, 6.0f};
    MeshRenderer& box = Place("Box", left, &red);
    Draw();
    EXPECT_TRUE(IsReddish(At(left)));

    // Takes the solid instances from 1 to 60. The rows start at y = 2, so these boxes stay clear
    // of the two points read at y = 0.
    for (int i = 0; i < 60; ++i)
        Place("Far", {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) + 2.0f, 30.0f}, &red);
    box.GetTransform().SetPosition(right);
    box.m_Materials = {&glass};
    const RenderStats crowded = Draw();
    EXPECT_LE(Distance(At(left), Sky()), 2.0);
    const Rgb seen = At(right);
    EXPECT_TRUE(seen.b > 150 && seen.r < 150) << seen.r << ", " << seen.g << ", " << seen.b << " is not blue glass";
    // One draw for the 60 solid boxes and one for the glass one; together 61 * 12 = 732 triangles.
    EXPECT_EQ(crowded.drawCalls, 2);
    EXPECT_EQ(crowded.triangles, 61 * 12);

    box.m_Materials = {&red};
    box.GetTransform().SetPosition(left);
    Draw();
    EXPECT_TRUE(IsReddish(At(left)));
    EXPECT_LE(Distance(At(right), Sky()), 2.0);
}

TEST_F(GlRendererTest, EachSubmeshTakesItsSlotAndSlotsPastTheLastRepeatIt) {
    Material blue;
    blue.m_Color = Blue;
    // Both objects stand at the same height, side by side; the two parts are told apart by reading
    // at the object's place and one unit above it.
    const Vec3 bottom{-1.0f, -0.5f, 6.0f};
    const Vec3 top{1.0f, -0.5f, 6.0f};
    Place("OneSlot", bottom - Vec3{0.0f, 0.0f, 0.0f}, &red, "TwoParts");
    Place("TwoSlots", top, &red, "TwoParts").m_Materials.push_back(&blue);
    const RenderStats stats = Draw();
    EXPECT_TRUE(IsReddish(At(bottom)));
    EXPECT_TRUE(IsReddish(At(bottom + Vec3{0.0f, 1.0f, 0.0f})));
    EXPECT_TRUE(IsReddish(At(top)));
    EXPECT_TRUE(IsBluish(At(top + Vec3{0.0f, 1.0f, 0.0f})));
    // Four parts in two draws: the first part of both objects in one and the second in the other,
    // though the second parts differ in material.
    EXPECT_EQ(stats.drawCalls, 2);
}

TEST_F(GlRendererTest, SeeThroughObjectsBlendOverWhatIsBehindThemWhateverTheOrder) {
    Material glass;
    glass.m_Color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    Material blueGlass;
    blueGlass.m_Color = Color{0.0f, 0.0f, 1.0f, 0.5f};
    scene().Render().ambient = Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Made nearest first: drawn in the order made, each would hide what is behind it.
    Place("Glass", {0.0f, 0.0f, 4.0f}, &glass).GetTransform().SetLocalScale(Vec3{0.5f});
    Place("BlueGlass", {0.0f, 0.0f, 5.0f}, &blueGlass).GetTransform().SetLocalScale(Vec3{0.5f});
    Place("Box", {0.0f, 0.0f, 6.0f}, &red);
    Draw();
    // In full light each layer is its colour: the red box, half white over it,
    // then half blue (drawn after, as it comes later), each glass once.
    const Rgb seen = Middle();
    // Red goes 255, 255, 128; green 0, 128, 64; blue 0, 128, 191. The nearer white glass is
    // blended first and the blue one still shows over it, so glass must not hide glass by depth.
    // Drawn farthest first, the result would be 191, 128, 191.
    EXPECT_NEAR(seen.r, 128, 12);
    EXPECT_NEAR(seen.g, 64, 12);
    EXPECT_NEAR(seen.b, 191, 12);
}

TEST_F(GlRendererTest, TheScenesLightShinesAlongItsObjectsForward) {
    Material grey;
    grey.m_Color = Color{0.5f, 0.5f, 0.5f, 1.0f};
    grey.m_Smoothness = 0.0f;
    scene().Render().ambient = Color{0.2f, 0.2f, 0.2f, 1.0f};
    Place("Box", {0.0f, 0.0f, 5.0f}, &grey);
    auto* sun = scene().CreateObject("Sun").AddComponent<Light>();
    sun->m_Color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Along +z, onto the face the camera sees; then the other way, from behind the box.
    Draw();
    const int lit = Middle().r;
    sun->GetTransform().SetRotation(Math::EulerDegrees({0.0f, 180.0f, 0.0f}));
    Draw();
    const int shaded = Middle().r;
    // Facing the light the surface takes all of it: 0.5 * 1.2 * 255 = 153. From behind only the
    // ambient part is left: 0.5 * 0.2 * 255 = 25.5.
    EXPECT_NEAR(lit, 0.5 * (0.2 + 1.0) * 255, 6);
    EXPECT_NEAR(shaded, 0.5 * 0.2 * 255, 6);
}

struct BadMeshCase {
    const char* name;
    const char* mesh;
    const char* reason;
};

class GlRendererBadMeshTest : public GlRendererTest, public ::testing::WithParamInterface<BadMeshCase> {};

TEST_P(GlRendererBadMeshTest, IsOneLineNamingTheFileAndTheObjectAndDrawsNothing) {
    // Two objects and two frames use the same bad mesh, four chances to complain, but one line is
    // allowed and it names the object placed first.
    Place("Broken", {0.0f, 0.0f, 5.0f}, &red, GetParam().mesh);
    Place("AlsoBroken", {0.0f, 0.0f, 5.0f}, &red, GetParam().mesh);
    Draw();
    Draw();
    const Log& log = engine->GetLog();
    ASSERT_EQ(log.ErrorCount(), 1u);
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find("meshes/" + std::string(GetParam().mesh) + ".json"), std::string::npos) << line;
    EXPECT_NE(line.find("\"Broken\""), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_LE(Distance(Middle(), Sky()), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Meshes, GlRendererBadMeshTest,
                         ::testing::Values(BadMeshCase{"Missing", "Nowhere", "no such file"},
                                           BadMeshCase{"IndexPastTheEnd", "PastTheEnd", "triangles[2]"},
                                           BadMeshCase{"NotJson", "NotJson", "bad JSON"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlRendererTest, APlayingEffectIsOneDrawOfItsQuadsInItsColour) {
    GameObject& spot = scene().CreateObject("Sparkle");
    spot.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    auto* effect = spot.AddComponent<ParticleEffect>();
    effect->m_Count = 20;
    // Without speed the quads stay at the object, in the middle of the picture, and the long
    // duration keeps them from fading noticeably before the read.
    effect->m_Speed = 0.0f;
    effect->m_Duration = 10.0f;
    effect->m_Color = Color{0.0f, 1.0f, 0.0f, 1.0f};
    effect->Play();
    RenderStats stats = Draw();
    const Rgb sparkle = Middle();
    EXPECT_GT(sparkle.g, 200);
    EXPECT_LT(sparkle.r, 100);
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 40);
    effect->Stop();
    stats = Draw();
    EXPECT_EQ(stats.drawCalls, 0);
    EXPECT_LE(Distance(Middle(), Sky()), 2.0);
}

}  // namespace
}  // namespace BrindleTest
