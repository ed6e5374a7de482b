#pragma once
// A capsule (a cylinder with round caps) along one axis of its object. The
// height runs end to end, caps included; a height below twice the radius
// gives a sphere. The axis's scale scales the height, the larger of the two
// other scales the radius.

#include "Platform/Physics/Collider.h"

namespace Platform {

class CapsuleCollider : public Collider {
public:
    static constexpr const char* TypeName = "CapsuleCollider";

    void Read(Authored& a) override;
    ColliderShape Shape() const override;

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    CapsuleAxis Axis() const { return m_Axis; }
    void SetAxis(CapsuleAxis axis);

protected:
    void CheckShape() override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    CapsuleAxis m_Axis = CapsuleAxis::Y;
};

}  // namespace Platform
