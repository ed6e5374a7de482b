#pragma once
// Spins its object at a constant rate: Euler-angle rates in degrees per
// second (Axis) times Speed, turned on top of the rotation it started with.
// The angle comes from the clock, so spins placed alike turn alike.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

class Spin : public Platform::Component {
public:
    static constexpr const char* TypeName = "Spin";

    void Read(Platform::Authored& a) override;

    float Speed = 0.0f;
    Platform::Vec3 Axis{0.0f};
    Platform::Quat m_InitRotation{1.0f, 0.0f, 0.0f, 0.0f};

protected:
    void OnStart() override;
    void OnUpdate() override;
};
