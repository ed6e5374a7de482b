#pragma once
// A box of the given full size around the collider's centre, turned and
// scaled with its object.

#include "Platform/Physics/Collider.h"

namespace Platform {

class BoxCollider : public Collider {
public:
    static constexpr const char* TypeName = "BoxCollider";

    void Read(Authored& a) override;
    ColliderShape Shape() const override;

    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size);

protected:
    void CheckShape() override;

private:
    Vec3 m_Size{1.0f};
};

}  // namespace Platform
