#include "Platform/Render/Gl/ImageFill.h"

#include <algorithm>
#include <cmath>

#include "Platform/Math/Functions.h"

namespace Platform {

namespace {

constexpr float Degree = 3.14159265358979f / 180.0f;

FillFan Bar(Vec2 min, Vec2 max) {
    FillFan fan;
    fan.points = {Vec2{min.x, min.y}, Vec2{max.x, min.y}, Vec2{max.x, max.y}, Vec2{min.x, max.y}};
    fan.count = 4;
    return fan;
}

struct Sweep {
    Vec2 centre;
    float start;  // degrees, counter-clockwise from +x, for a clockwise sweep
    float range;  // degrees
};

Sweep SweepOf(FillMethod method, int origin) {
    static constexpr std::array<Vec2, 4> Corners{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
    static constexpr std::array<Vec2, 4> Edges{Vec2{0.5f, 0}, Vec2{0, 0.5f}, Vec2{0.5f, 1}, Vec2{1, 0.5f}};
    static constexpr std::array<float, 4> QuarterStarts{90, 0, -90, 180};
    static constexpr std::array<float, 4> HalfStarts{180, 90, 0, -90};
    static constexpr std::array<float, 4> WholeStarts{-90, 0, 90, 180};
    const auto at = static_cast<std::size_t>(origin);
    if (method == FillMethod::Radial90) return Sweep{Corners[at], QuarterStarts[at], 90};
    if (method == FillMethod::Radial180) return Sweep{Edges[at], HalfStarts[at], 180};
    return Sweep{Vec2{0.5f}, WholeStarts[at], 360};
}

Vec2 Direction(float degrees) {
    Vec2 d{Math::Cos(degrees * Degree), Math::Sin(degrees * Degree)};
    // Directions along an edge must not lean out of the square by rounding.
    if (std::abs(d.x) < 1e-5f) d.x = 0.0f;
    if (std::abs(d.y) < 1e-5f) d.y = 0.0f;
    return d;
}

// Where a ray from `from`, inside the unit square or on its edge, leaves it.
Vec2 Exit(Vec2 from, Vec2 direction) {
    float t = 2.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] > 0.0f) t = std::min(t, (1.0f - from[axis]) / direction[axis]);
        if (direction[axis] < 0.0f) t = std::min(t, -from[axis] / direction[axis]);
    }
    return from + direction * t;
}

// How far past `start` the point lies, in degrees along the sweep's direction, in [0, 360).
float SweptAngle(Vec2 centre, Vec2 point, float start, float turn) {
    const Vec2 d = point - centre;
    const float angle = Math::Atan2(d.y, d.x) / Degree;
    const float swept = (angle - start) * turn;
    return swept - 360.0f * std::floor(swept / 360.0f);
}

FillFan Radial(FillMethod method, int origin, bool clockwise, float fraction) {
    const Sweep sweep = SweepOf(method, origin);
    const float turn = clockwise ? -1.0f : 1.0f;
    const float start = clockwise ? sweep.start : sweep.start - sweep.range;
    const float swept = sweep.range * fraction;
    FillFan fan;
    fan.points[0] = sweep.centre;
    fan.points[1] = Exit(sweep.centre, Direction(start));
    fan.count = 2;
    // The square's corners the sweep passes, in the order it passes them.
    std::array<std::pair<float, Vec2>, 4> corners{};
    int passed = 0;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        if (corner == sweep.centre) continue;
        const float angle = SweptAngle(sweep.centre, corner, start, turn);
        if (angle > 1e-3f && angle < swept - 1e-3f) corners[static_cast<std::size_t>(passed++)] = {angle, corner};
    }
    // At most four, so an insertion sort (std::sort here trips GCC 12's bounds warning at -O3).
    for (int i = 1; i < passed; ++i)
        for (int j = i; j > 0 && corners[std::size_t(j)].first < corners[std::size_t(j - 1)].first; --j)
            std::swap(corners[std::size_t(j)], corners[std::size_t(j - 1)]);
    for (int i = 0; i < passed; ++i)
        fan.points[static_cast<std::size_t>(fan.count++)] = corners[static_cast<std::size_t>(i)].second;
    fan.points[static_cast<std::size_t>(fan.count++)] = Exit(sweep.centre, Direction(start + turn * swept));
    return fan;
}

}  // namespace

int FillOriginCount(FillMethod method) {
    return method == FillMethod::Horizontal || method == FillMethod::Vertical ? 2 : 4;
}

FillFan FilledPart(FillMethod method, int origin, bool clockwise, float fraction) {
    if (fraction <= 0.0f) return FillFan{};
    fraction = std::min(fraction, 1.0f);
    switch (method) {
        case FillMethod::Horizontal:
            return origin == 0 ? Bar(Vec2{0, 0}, Vec2{fraction, 1}) : Bar(Vec2{1 - fraction, 0}, Vec2{1, 1});
        case FillMethod::Vertical:
            return origin == 0 ? Bar(Vec2{0, 0}, Vec2{1, fraction}) : Bar(Vec2{0, 1 - fraction}, Vec2{1, 1});
        default:
            return Radial(method, origin, clockwise, fraction);
    }
}

}  // namespace Platform
