#pragma once
// Moves its object back and forth along a straight line at constant speed
// while it is active: a triangle wave with sharp turns at both ends, one
// round trip every 2 / Speed seconds. The level data starts it active or
// calls Activate and Deactivate; while stopped it keeps its place and way.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

class Swing_A : public Platform::Component {
public:
    static constexpr const char* TypeName = "Swing_A";

    static void RegisterMethods(Platform::MethodTable<Swing_A>& methods);
    void Read(Platform::Authored& a) override;

    void Activate() { m_IsActive = true; }
    void Deactivate() { m_IsActive = false; }

    float Speed = 1.0f;
    float Lerp = 0.0f;
    int Direction = 1;
    Platform::Vec3 InitPosition{0.0f};
    Platform::Vec3 Axis{0.0f};
    float Radius = 1.0f;
    float m_StartPosition = 0.5f;
    bool m_IsActive = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Advance(float frameTime);
};
