#pragma once
// A fresh engine per test: quiet log, fixed seed, preferences in memory,
// frames stepped with a chosen frame time.

#include <gtest/gtest.h>

#include "Platform/Core/Engine.h"

namespace BrindleTest {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(Settings()) {}

    static Platform::EngineSettings Settings() {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.seed = 7;
        return settings;
    }

    void Step(int frames = 1, float frameTime = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine.Frame(frameTime);
    }
    // Frames until the clock has advanced by `seconds`.
    void Run(double seconds, float frameTime = 1.0f / 60.0f) {
        const double end = engine.GetTime().Clock() + seconds;
        while (engine.GetTime().Clock() + 1e-9 < end) engine.Frame(frameTime);
    }

    Platform::Scene& scene() { return engine.ActiveScene(); }

    Platform::Engine engine;
};

}  // namespace BrindleTest
