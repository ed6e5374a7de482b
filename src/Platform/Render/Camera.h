#pragma once
// The lens the scene is seen through. It looks along its object's forward
// (+z) axis with +x to the right of the picture and +y up; its aspect is the
// screen's, read from Input every time, so a turned or resized screen
// needs no update. Screen points are in pixels with the origin at the lower
// left, as touches are.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"
#include "Platform/Render/Ray.h"

namespace Platform {

class Camera : public Component {
public:
    static constexpr const char* TypeName = "Camera";

    void Read(Authored& a) override;

    // Width over height of the screen; 1 while the screen has no size.
    float Aspect() const;
    // World to the camera's eye space (looking down -z, as GL does).
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // x and y in pixels from the lower left; z is the distance in front of
    // the camera along its forward axis (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The ray from the near plane through the pixel (x, y); z is not used.
    Ray ScreenPointToRay(Vec3 screen) const;

    // Vertical, in degrees; kept within (0, 180) when used.
    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;

private:
    Vec2 ScreenSize() const;
    // Half the picture's width and height one unit in front of the lens.
    Vec2 HalfExtentsAtUnitDepth() const;
};

}  // namespace Platform
