#pragma once
// A small window with a current OpenGL ES 3 context on a private Xvfb, for
// drawing with the real renderer and reading the picture back before it is
// shown (the benchmarks draw in one too). Made only after the display has
// started.

#include <cstdint>
#include <string>

struct SDL_Window;

namespace BrindleTest {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

class GlTestWindow {
public:
    GlTestWindow(int width, int height);
    ~GlTestWindow();
    GlTestWindow(const GlTestWindow&) = delete;
    GlTestWindow& operator=(const GlTestWindow&) = delete;

    bool Opened() const { return m_Context != nullptr; }
    // Why the window or its context did not open.
    const std::string& Failure() const { return m_Failure; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // The drawn pixel at column x, row y from the bottom (as GL counts), 0..255.
    Rgb Pixel(int x, int y) const;
    // Shows the drawn picture, as a frame of the game ends.
    void Present() const;

private:
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    int m_Width;
    int m_Height;
    std::string m_Failure;
};

}  // namespace BrindleTest
