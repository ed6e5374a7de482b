#include "Platform/Backends/Sdl/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// The page's `Module.holdAtFrame`, when set, holds the game once that many
// frames have been shown, until it is moved on or cleared.
EM_ASYNC_JS(void, AwaitAnimationFrame, (double framesRendered), {
    Module.framesRendered = framesRendered;
    do {
        await new Promise(resolve => requestAnimationFrame(resolve));
    } while (Module.holdAtFrame !== undefined && framesRendered >= Module.holdAtFrame);
});
}  // namespace

namespace Platform::WebPage {

void AwaitNextFrame(long long framesRendered) { AwaitAnimationFrame(static_cast<double>(framesRendered)); }

void FirstFramePresented() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

}  // namespace Platform::WebPage
#endif
