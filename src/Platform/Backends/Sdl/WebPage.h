#pragma once
// What only the browser's page needs of the window backend. In the browser
// the page must go back to the browser between two frames, or nothing on it
// moves: the window backend calls AwaitNextFrame() after each frame it
// presents, and the browser's next animation frame brings the next one, so
// the browser's own loop paces Engine::Frame. A page that asks to be held
// at a frame (its tests do, to lay real touches at exact frames) is held
// there, as the page being away holds the game. Elsewhere these do nothing.

namespace Platform::WebPage {

// The canvas's size in CSS pixels, the unit the browser measures fingers in.
struct CssSize {
    double width = 0.0;
    double height = 0.0;
};

#ifdef __EMSCRIPTEN__
CssSize CanvasCssSize();
// Tells the page how many frames it was shown, then waits for the browser's next animation frame.
void AwaitNextFrame(long long framesRendered);
// The first frame is on the canvas: the page puts its loading text and bar away.
void FirstFramePresented();
#else
inline CssSize CanvasCssSize() { return {}; }
inline void AwaitNextFrame(long long) {}
inline void FirstFramePresented() {}
#endif

}  // namespace Platform::WebPage
