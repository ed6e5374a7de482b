#pragma once
// The real game content: an engine on content/ with every class registered.

#include "App/GameTypes.h"
#include "Platform/Content/PlatformTypes.h"
#include "support/EngineFixture.h"

namespace BrindleTest {

class GameSceneFixture : public ::testing::Test {
protected:
    GameSceneFixture() : engine(Settings()) {
        Platform::RegisterPlatformTypes(engine.Registry());
        Brindle::RegisterGameTypes(engine.Registry());
    }

    static Platform::EngineSettings Settings() {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.seed = 7;
        settings.contentRoot = BRINDLE_SOURCE_DIR "/content";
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
