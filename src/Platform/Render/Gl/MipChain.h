#pragma once
// The smaller copies of a picture that a mipmapped texture samples from when
// it is drawn small, made on the CPU: a software renderer asked for them
// (glGenerateMipmap) compiles a blitting program for each new picture shape,
// which costs more at start-up than halving the few small pictures here.
//
// Each level is the one above halved (each side max(1, side / 2), as GL sizes
// them), a pixel the mean of the 2x2 block above it; on a side of 1 the block
// is 1 wide. Pixels stay premultiplied, so the mean keeps edges clean.

#include "Platform/Render/Gl/PngImage.h"

namespace Platform {

// The next level of `level`; a 1x1 level has none, and gives itself.
RgbaImage HalvedPicture(const RgbaImage& level);

}  // namespace Platform
