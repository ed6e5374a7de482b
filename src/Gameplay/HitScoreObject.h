#pragma once
// A target on the ball's way to the goal. The shot ball knocks it away: an
// effect where it stood, a coin left in its place, and the target gone.
// Anything else that enters it is ignored.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {
class GameObject;
}

namespace Dunro::Brindle::Data {
class Items;
}

namespace Dunro::Brindle::Gameplay {

class HitScoreObject : public Platform::Component {
public:
    static constexpr const char* TypeName = "HitScoreObject";

    void Read(Platform::Authored& a) override;

    Platform::GameObject* m_HitParticle = nullptr;
    Data::Items* m_Items = nullptr;

protected:
    void OnStart() override;
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    void LeaveCoin(Platform::Vec3 position);
};

}  // namespace Dunro::Brindle::Gameplay
