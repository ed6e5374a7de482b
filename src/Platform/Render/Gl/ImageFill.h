#pragma once
// The part of an image that a fill shows, as a triangle fan in the image's
// own fractions ((0, 0) its lower left, (1, 1) its upper right).
//
// Origins, as the fill method counts them:
//   horizontal  0 left, 1 right            vertical   0 bottom, 1 top
//   radial 90   the corner swept about: 0 lower left, 1 upper left, 2 upper right, 3 lower right
//   radial 180  the edge swept about:   0 bottom, 1 left, 2 top, 3 right
//   radial 360  the side the sweep starts from: 0 bottom, 1 right, 2 top, 3 left
// A radial fill sweeps clockwise or the other way by the fraction of its
// whole turn (a quarter, a half, a full one); clockwise starts at the end a
// clock hand would leave, and the other way starts from the other end.

#include <array>

#include "Platform/Math/Math.h"
#include "Platform/UI/Image.h"

namespace Platform {

struct FillFan {
    // points[0] is the fan's centre; triangles are (0, i, i + 1).
    std::array<Vec2, 8> points{};
    int count = 0;
};

// How many origins the method has: 2 for bars, 4 for sweeps.
int FillOriginCount(FillMethod method);

// `origin` within the method's count, `fraction` within 0..1.
FillFan FilledPart(FillMethod method, int origin, bool clockwise, float fraction);

}  // namespace Platform
