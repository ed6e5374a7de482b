#pragma once
// Rotates its object about an axis of its parent's frame by an angle in
// degrees read from a curve over the cycle time 0 to 1; the cycle repeats
// Speed times a second.

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

class RotationCurve : public Platform::Component {
public:
    static constexpr const char* TypeName = "RotationCurve";

    void Read(Platform::Authored& a) override;

    Platform::AnimationCurve m_Curve;
    Platform::Vec3 Axis{0.0f};
    float timer = 0.0f;
    float Speed = 1.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;
};
