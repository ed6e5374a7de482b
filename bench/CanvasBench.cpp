// What drawing the interface costs: a level grid's page of 50 buttons (a
// picture and a number each), a header and the Persian level label, painted
// into an offscreen 1080 x 1920 picture every frame and finished (upright, and
// with every button turned as a rocking one is), with the
// heap allocations of each frame (none once the glyphs are made) and the
// draw calls. Needs a GLES 3 context: SDL's offscreen driver (EGL, Mesa)
// when there is no display; without one the benchmark says so and skips.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "BenchEngine.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Gl/GlCanvasPainter.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

constexpr int Width = 1080;
constexpr int Height = 1920;

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    GLuint framebuffer = 0;
    GLuint colour = 0;

    Context() {
        if (!SDL_getenv("DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("Canvas bench", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        gl = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!gl) return;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Width, Height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    }
    ~Context() {
        if (gl) {
            glDeleteRenderbuffers(1, &colour);
            glDeleteFramebuffers(1, &framebuffer);
            SDL_GL_DeleteContext(gl);
        }
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

GameObject& AddRect(Scene& scene, const std::string& name, GameObject& parent, Vec2 min, Vec2 size) {
    RectTransform& rect = *scene.CreateObject(name, &parent.GetTransform()).AddComponent<RectTransform>();
    rect.m_AnchorMin = rect.m_AnchorMax = rect.m_Pivot = Vec2{0.0f};
    rect.m_AnchoredPosition = min;
    rect.m_SizeDelta = size;
    return rect.Object();
}

// With `turned`, every button rocked 7 degrees, as a rocking animation leaves it.
void BuildGrid(Engine& engine, bool turned) {
    Scene& scene = engine.ActiveScene();
    GameObject& screen = scene.CreateObject("Levels");
    screen.AddComponent<Canvas>();
    AddRect(scene, "Sky", screen, Vec2{0.0f}, Vec2{1080.0f, 1920.0f})
        .AddComponent<Image>()
        ->SetColor(Color{0.56f, 0.83f, 1.0f, 1.0f});
    for (int i = 0; i < 50; ++i) {
        const Vec2 min{40.0f + static_cast<float>(i % 5) * 200.0f, 40.0f + static_cast<float>(i / 5) * 170.0f};
        GameObject& button = AddRect(scene, "Level_" + std::to_string(i), screen, min, Vec2{180.0f, 150.0f});
        button.AddComponent<Image>()->SetColor(Color{0.26f, 0.63f, 0.28f, 1.0f});
        if (turned) button.GetTransform().SetLocalRotation(Math::EulerDegrees(Vec3{0.0f, 0.0f, 7.0f}));
        Text& label = *AddRect(scene, "Label", button, Vec2{0.0f}, Vec2{180.0f, 150.0f}).AddComponent<Text>();
        label.m_Text = std::to_string(i + 1);
        label.m_FontSize = 64;
        label.m_Alignment = TextAnchor::MiddleCenter;
    }
    Text& level = *AddRect(scene, "Level", screen, Vec2{0.0f, 1780.0f}, Vec2{1080.0f, 120.0f}).AddComponent<Text>();
    level.m_Text = "12  \uFEEA\uFEE0\uFEA3\uFEAE\uFEE3";
    level.m_FontSize = 72;
    level.m_Alignment = TextAnchor::MiddleCenter;
}

void BM_CanvasPaintLevelGrid(benchmark::State& state) {
    Context context;
    if (!context.gl) {
        state.SkipWithError(("no GLES 3 context: " + std::string(SDL_GetError())).c_str());
        return;
    }
    Engine engine(QuietSettings());
    engine.GetInput().SetScreenSize(Width, Height);
    BuildGrid(engine, state.range(0) != 0);
    GlCanvasPainter painter(engine);
    RenderStats stats;
    for (int i = 0; i < 10; ++i) painter.PaintCanvases(Vec2{Width, Height}, stats);
    glFinish();
    std::size_t allocations = 0;
    for (auto _ : state) {
        stats = {};
        const std::size_t before = BrindleTest::AllocationCount();
        painter.PaintCanvases(Vec2{Width, Height}, stats);
        allocations += BrindleTest::AllocationCount() - before;
        glFinish();
    }
    const auto perFrame = [&](double value) { return benchmark::Counter(value); };
    state.counters["allocations_per_frame"] =
        perFrame(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["turned"] = perFrame(static_cast<double>(state.range(0)));
    state.counters["draw_calls"] = perFrame(stats.drawCalls);
    state.counters["triangles"] = perFrame(static_cast<double>(stats.triangles));
}
BENCHMARK(BM_CanvasPaintLevelGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
