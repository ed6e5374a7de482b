#pragma once
// The nine text anchors, numbered row by row from the upper left: the
// alignment of screen texts and of 3D text meshes alike.

namespace Platform {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

inline constexpr int TextAnchorCount = 9;

inline bool IsTextAnchor(TextAnchor anchor) {
    const int value = static_cast<int>(anchor);
    return value >= 0 && value < TextAnchorCount;
}

}  // namespace Platform
