#pragma once
// An opposing player on the track. It waits, turned to the runner, until the
// runner comes near or nears the finish; then it picks once the nearest free
// team mate (who runs at it) or, with none free, the runner, and runs at its
// target. Once the runner has passed it, it stands still for good.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::Gameplay {

class Enemy : public Platform::Component {
public:
    static constexpr const char* TypeName = "Enemy";

    void Read(Platform::Authored& a) override;

    void SetOutfit(int outfitNumber);
    // Knocked out: the explosion, then the enemy's object is hidden.
    void DestroyEnemy();
    void ExplodeEffect();

    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;
    Platform::Transform* m_ChaseTarget = nullptr;
    bool m_IsChasing = false;
    Platform::Animator* m_Animator = nullptr;
    Platform::GameObject* m_HitParticle = nullptr;
    bool m_PlayerPassed = false;
    Platform::MeshRenderer* m_MainMesh = nullptr;
};

}  // namespace Dunro::Brindle::Gameplay
