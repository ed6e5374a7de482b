// A language switch on the menu scene and on the game scene: the service's
// switch (record, table, localized pictures, every active localized text
// told by name) and then every shown screen text laid out once, as the next
// drawn frame lays it out (shrunk to fit where it must). Counters: the
// localized texts the switch reached, the texts laid out, and the heap
// allocations of one switch with its layout.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BenchEngine.h"
#include "Localization/LocalizedText.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Gl/GlyphAtlas.h"
#include "Platform/Render/Gl/TextLayout.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/Text.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

void LanguageSwitch(benchmark::State& state, const char* scene) {
    Engine engine(GameSettings());
    RegisterTypes(engine);
    engine.GetInput().SetScreenSize(540, 960);
    if (!engine.Scenes().LoadNow(scene)) return state.SkipWithError("the scene did not load");
    engine.Frame(1.0f / 60.0f);

    GlyphAtlas atlas(engine.GetLog());
    TextLayout layout;
    std::vector<Text*> texts;
    const auto faceOf = [&](const Font* font) {
        std::string error;
        const auto file =
            LocateFontFile(font ? font->m_File : std::string(Font::DefaultFile), engine.Content().Root(), error);
        return file ? atlas.LoadFace(*file) : -1;
    };
    const auto layEveryText = [&] {
        texts.clear();
        engine.ActiveScene().FindComponents(texts);
        for (Text* text : texts) {
            float shown = 0.0f;
            TextBlock block = ScreenTextBlock(*text, PlacementOf(text->Object()), shown);
            block.face = faceOf(text->m_Font);
            layout.FitToRect(atlas, block, shown, shown * text->SmallestShare());
            layout.Lay(atlas, block);
        }
    };
    LanguageCode next = LanguageCode::FA;
    // Both tables read and every glyph rasterised once, as after a first switch each way.
    for (int warm = 0; warm < 2; ++warm) {
        engine.Localization().SwitchLanguage(next);
        layEveryText();
        next = next == LanguageCode::FA ? LanguageCode::EN : LanguageCode::FA;
    }
    std::vector<LocalizedText*> localized;
    engine.ActiveScene().FindComponents(localized);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = BrindleTest::AllocationCount();
        engine.Localization().SwitchLanguage(next);
        layEveryText();
        allocations = BrindleTest::AllocationCount() - before;
        next = next == LanguageCode::FA ? LanguageCode::EN : LanguageCode::FA;
    }
    state.counters["localized_texts"] = static_cast<double>(localized.size());
    state.counters["texts_laid"] = static_cast<double>(texts.size());
    state.counters["allocations"] = allocations;
}

BENCHMARK_CAPTURE(LanguageSwitch, Menu, "StartMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LanguageSwitch, GameScene, "Level_1")->Unit(benchmark::kMicrosecond);

}  // namespace
