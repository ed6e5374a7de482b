// The drawn frame read back as a picture: rows from the top, opaque.

#include "Platform/Render/Gl/GlFramebuffer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Platform/Core/Engine.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {
namespace {

TEST(GlFramebufferTest, TheLowerHalfOfTheFrameIsTheLowerHalfOfThePicture) {
    XvfbDisplay display;
    SKIP_WITHOUT_XVFB(display);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform::EngineSettings settings;
    settings.echoLog = false;
    Platform::Engine engine(settings);
    Platform::SdlBackend backend(engine);
    ASSERT_TRUE(backend.Open({}));
    // GL calls act on the context current on the calling thread, so this precedes the first of
    // them.
    backend.TakeContextBack();
    // Blue everywhere, half-transparent red below the middle (GL counts rows from the bottom).
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // Limits the second clear to GL rows 0 to 479, the lower half of the 960.
    glScissor(0, 0, 540, 480);
    glClearColor(1.0f, 0.0f, 0.0f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const Platform::RgbaImage picture = Platform::GlFramebuffer::ReadDrawnFrame(Platform::Vec2(540.0f, 960.0f));
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    // Pixels compare as red, green, blue, alpha from the high byte down, so this is opaque blue.
    EXPECT_EQ(picture.At(10, 0), 0x0000ffffu) << std::hex << picture.At(10, 0);
    EXPECT_EQ(picture.At(10, 479), 0x0000ffffu) << std::hex << picture.At(10, 479);
    // Picture row y is GL row 959 - y: row 480 is GL row 479, the highest red one, and row 479 is
    // still blue. The alpha cleared to 0.5 must come back as ff.
    EXPECT_EQ(picture.At(10, 480), 0xff0000ffu) << std::hex << picture.At(10, 480);
    EXPECT_EQ(picture.At(539, 959), 0xff0000ffu) << std::hex << picture.At(539, 959);
}

}  // namespace
}  // namespace BrindleTest
