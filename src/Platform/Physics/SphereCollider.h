#pragma once
// A sphere around the collider's centre; the object's largest scale scales it.

#include "Platform/Physics/Collider.h"

namespace Platform {

class SphereCollider : public Collider {
public:
    static constexpr const char* TypeName = "SphereCollider";

    void Read(Authored& a) override;
    ColliderShape Shape() const override;

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    void CheckShape() override;

private:
    float m_Radius = 0.5f;
};

}  // namespace Platform
