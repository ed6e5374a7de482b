#pragma once
// An engine with every class registered, on the real game content or on a
// small content tree of a test's own.

#include "App/GameTypes.h"
#include "Platform/Content/PlatformTypes.h"
#include "support/EngineFixture.h"

namespace BrindleTest {

class GameSceneFixture : public ::testing::Test {
protected:
    explicit GameSceneFixture(const char* contentRoot = BRINDLE_SOURCE_DIR "/content") : engine(Settings(contentRoot)) {
        Platform::RegisterPlatformTypes(engine.Registry());
        Brindle::RegisterGameTypes(engine.Registry());
    }

    static Platform::EngineSettings Settings(const char* contentRoot) {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.seed = 7;
        settings.contentRoot = contentRoot;
        return settings;
    }

    // Frames of 1/8 s add up exactly, so delays land on known frames.
    static constexpr float Frame = 0.125f;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(Frame);
    }
    void RunFor(double seconds) {
        const double end = engine.GetTime().Clock() + seconds;
        while (engine.GetTime().Clock() < end - 1e-9) engine.Frame(Frame);
    }

    Platform::Engine engine;
};

}  // namespace BrindleTest
