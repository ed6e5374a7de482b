/*
 * Opens an SDL window with an OpenGL ES 3 context and reads single pixels back from it. When a
 * step fails the constructor records the reason and returns early, so callers check Opened()
 * before drawing. Pixels are to be read before Present, since a swap may leave the back buffer's
 * contents undefined.
 */
#include "unit/Render/GlTestWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>

namespace BrindleTest {

GlTestWindow::GlTestWindow(int width, int height) : m_Width(width), m_Height(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_Failure = std::string("no video: ") + SDL_GetError();
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_Window = SDL_CreateWindow("Brindle render test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                SDL_WINDOW_OPENGL);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        m_Failure = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        return;
    }
    // A virtual display has no refresh to wait for; a frame ends when it is drawn.
    SDL_GL_SetSwapInterval(0);
}

GlTestWindow::~GlTestWindow() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // An argument of 0 asks for every subsystem still running, so SDL as a whole shuts down only
    // when nothing else uses it.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Rgb GlTestWindow::Pixel(int x, int y) const {
    std::array<unsigned char, 4> rgba{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return Rgb{rgba[0], rgba[1], rgba[2]};
}

void GlTestWindow::Present() const { SDL_GL_SwapWindow(m_Window); }

}  // namespace BrindleTest
