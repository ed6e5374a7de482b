// The splash scene of the game's content, on a content tree whose menu scene
// is one object of this test's own: the logo comes in, its three bursts go
// off together at the animation's cue and not before, and at its last cue,
// two and a half seconds in, the menu scene runs in its place. Bad content
// of the splash's two components is one line each, and the rest goes on.

#include <filesystem>
#include <fstream>

#include "Platform/Core/Engine.h"
#include "Platform/Render/ParticleEffect.h"
#include "UI/SplashAnimationBase.h"
#include "UI/SplashScreenControl.h"
#include "e2e/TempDir.h"
#include "support/GameSceneFixture.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;
using namespace Platform;

// Links to every folder of content/ and to its splash scene, and a menu
// scene of one object. Built once, removed at exit.
const std::string& ContentWithMenuFixture() {
    static const TempDir root;
    static const std::string path = [] {
        const fs::path content = BRINDLE_SOURCE_DIR "/content";
        for (const fs::directory_entry& entry : fs::directory_iterator(content))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        fs::create_directory(root / "scenes");
        fs::create_symlink(content / "scenes/Splash.json", root / "scenes/Splash.json");
        std::ofstream(root / "scenes/StartMenu.json") << R"({"objects": [{"name": "MenuFixture"}]})";
        return root.Path().string();
    }();
    return path;
}

class SplashTest : public GameSceneFixture {
protected:
    SplashTest() : GameSceneFixture(ContentWithMenuFixture().c_str()) {}

    void RunTo(double clock) {
        while (engine.GetTime().Clock() < clock - 1e-9) engine.Frame(1.0f / 60.0f);
    }
    int Bursts() {
        int played = 0;
        for (const char* name : {"Burst1", "Burst2", "Burst3"}) {
            GameObject* burst = scene().Find(std::string("Splash/Bursts/") + name);
            if (burst && burst->GetComponent<ParticleEffect>()->IsPlaying()) ++played;
        }
        return played;
    }
    float LogoSize() { return scene().Find("Splash/Canvas/Logo")->GetTransform().LocalScale().x; }
    Scene& scene() { return engine.ActiveScene(); }
};

TEST_F(SplashTest, TheLogoComesInTheBurstsGoOffAtTheCueAndTheMenuFollows) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Splash"));
    RunTo(0.1);
    const float early = LogoSize();
    EXPECT_GT(early, 0.2f) << "something is shown from the first frame";
    RunTo(0.35);
    EXPECT_GT(LogoSize(), 1.1f) << "the logo grows past its size as it lands";
    RunTo(0.72);
    EXPECT_EQ(Bursts(), 0) << "the bursts wait for their cue";
    RunTo(0.8);
    EXPECT_EQ(Bursts(), 3) << "all three go off at the cue";
    EXPECT_NEAR(LogoSize(), 1.0f, 1e-3f) << "the logo has landed";
    RunTo(2.45);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Splash");
    RunTo(2.55);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "StartMenu");
    EXPECT_NE(scene().Find("MenuFixture"), nullptr) << "the menu runs";
    EXPECT_EQ(scene().Find("Splash"), nullptr) << "the splash has gone";
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
    for (const LogLine& line : engine.GetLog().Lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

// An empty scene name leaves the splash where it is, with one line; an
// effect left out is one line, and the others still burst.
TEST_F(SplashTest, BadSplashContentIsOneLineAndTheRestGoesOn) {
    GameObject& object = scene().CreateObject("Splash");
    auto& control = *object.AddComponent<SplashScreenControl>();
    auto& bursts = *object.AddComponent<SplashAnimationBase>();
    bursts.m_Particle1 = scene().CreateObject("One").AddComponent<ParticleEffect>();
    bursts.m_Particle3 = scene().CreateObject("Three").AddComponent<ParticleEffect>();
    const int played = bursts.m_Particle1->PlayCount();
    const std::string before = engine.Scenes().ActiveSceneName();
    control.LoadNextScene();
    control.LoadNextScene();
    bursts.StartParticle_1();
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), before);
    EXPECT_EQ(engine.GetLog().Count("SplashScreenControl on \"Splash\": m_NextSceneName is empty"), 1u);
    EXPECT_EQ(engine.GetLog().Count("SplashAnimationBase on \"Splash\": m_Particle2 is not set"), 1u);
    EXPECT_EQ(bursts.m_Particle1->PlayCount(), played + 1);
    EXPECT_EQ(bursts.m_Particle3->PlayCount(), played + 1);
}

}  // namespace
}  // namespace BrindleTest
