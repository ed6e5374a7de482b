#pragma once
// The smaller copies of a picture that a mipmapped texture samples from when
// it is drawn small, made on the CPU: a software renderer asked for them
// (glGenerateMipmap) compiles a blitting program for each new picture shape,
// which costs more at start-up than halving the few small pictures here.
//
// Each level is the one above halved (each side max(1, side / 2), as GL sizes
// them), a pixel the mean of the 2x2 block above it; on a side of 1 the block
// is 1 wide. Pixels stay premultiplied, so the mean keeps edges clean.

#include <vector>

#include "Platform/Render/Gl/PngImage.h"

namespace Platform {

// Whether each side is a power of two (1, 2, 4, ...).
bool HasPowerOfTwoSides(const RgbaImage& picture);

// The top of the chain for a picture with a side that is no power of two:
// the picture stretched over the next power of two up on each side (the
// buttons' 512x144 becomes 512x256), each pixel the bilinear blend of the
// four nearest, premultiplied as they are. A software renderer makes other
// drawing code for a texture with such a side, at its first draw; drawn
// stretched over their rectangles as every picture is, the shapes look the
// same.
RgbaImage StretchedToPowersOfTwo(const RgbaImage& picture);

// The next level of `level`; a 1x1 level has none, and gives itself.
RgbaImage HalvedPicture(const RgbaImage& level);

// Every level a texture of the picture holds, from the top (stretched when a
// side is no power of two) down to 1x1.
std::vector<RgbaImage> MipLevels(RgbaImage picture);

}  // namespace Platform
