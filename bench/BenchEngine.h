#pragma once
// What the benchmarks start from: an engine that logs nothing, over the
// engine's default content root, the game's content or a root of the
// benchmark's own, and the component types the game registers; and the
// timed loop of frames most of them measure.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "Platform/Core/Engine.h"

namespace BrindleBench {

Platform::EngineSettings QuietSettings();
Platform::EngineSettings QuietSettings(std::filesystem::path contentRoot);
// Quiet, over the game's own content/.
Platform::EngineSettings GameSettings();
// The engine's component types and the game's, as the game registers them.
void RegisterTypes(Platform::Engine& engine);

// The benchmark's timed frames, each one's heap allocations counted: the
// counter "allocations_per_frame", which a steady frame keeps at 0.
void TimeSteadyFrames(benchmark::State& state, Platform::Engine& engine, float frameTime);

}  // namespace BrindleBench
