#include "Platform/Backends/Sdl/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {
// The page's `Module.holdAtFrame`, when set, holds the game once that many
// frames have been shown, until it is moved on or cleared.
// The page's own JavaScript, as it stands.
// clang-format off
EM_ASYNC_JS(void, AwaitAnimationFrame, (double framesRendered), {
    Module.framesRendered = framesRendered;
    do {
        await new Promise(resolve => requestAnimationFrame(resolve));
    } while (Module.holdAtFrame !== undefined && framesRendered >= Module.holdAtFrame);
});
// clang-format on
}  // namespace

namespace Platform::WebPage {

CssSize CanvasCssSize() {
    CssSize size;
    emscripten_get_element_css_size("#canvas", &size.width, &size.height);
    return size;
}

void AwaitNextFrame(long long framesRendered) { AwaitAnimationFrame(static_cast<double>(framesRendered)); }

void FirstFramePresented() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

}  // namespace Platform::WebPage
#endif
