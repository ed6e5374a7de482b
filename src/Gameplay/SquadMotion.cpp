#include "Gameplay/SquadMotion.h"

#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Platform/Core/Transform.h"

namespace Dunro::Brindle::Gameplay::SquadMotion {

Platform::Vec3 Level(Platform::Vec3 direction) {
    direction.y = 0.0f;
    return direction;
}

void TurnTowards(Platform::Transform& transform, Platform::Vec3 direction, float factor, float frameTime) {
    transform.SetRotation(
        Platform::Math::Nlerp(transform.Rotation(), Platform::Math::LookRotation(direction), factor * frameTime));
}

const FinishLine* CurrentFinishLine() {
    const GameControl* control = GameControl::Current();
    return control ? control->m_FinishLine : nullptr;
}

}  // namespace Dunro::Brindle::Gameplay::SquadMotion
