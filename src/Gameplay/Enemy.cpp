#include "Gameplay/Enemy.h"

#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Gameplay/Effect.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"

namespace Dunro::Brindle::Gameplay {

void Enemy::Read(Platform::Authored& a) {
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
    a("m_HitParticle", m_HitParticle);
}

void Enemy::DestroyEnemy() {
    ExplodeEffect();
    Object().SetActive(false);
}

void Enemy::ExplodeEffect() { Effect::Spawn(*this, m_HitParticle, "m_HitParticle", GetTransform().Position()); }

}  // namespace Dunro::Brindle::Gameplay
