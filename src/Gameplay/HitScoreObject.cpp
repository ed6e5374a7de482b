#include "Gameplay/HitScoreObject.h"

#include "Data/Items.h"
#include "Gameplay/Effect.h"
#include "Gameplay/MissingField.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/Collider.h"

namespace Dunro::Brindle::Gameplay {

void HitScoreObject::Read(Platform::Authored& a) {
    a("m_HitParticle", m_HitParticle);
    a("m_Items", m_Items);
}

void HitScoreObject::OnStart() { Effect::Warm(*this, m_HitParticle); }

void HitScoreObject::OnTriggerEnter(Platform::Collider& other) {
    // A second ball in the same step finds the target already gone.
    if (Object().IsDestroyed() || !other.Object().CompareTag("Ball")) return;
    const Platform::Vec3 position = GetTransform().Position();
    Effect::Spawn(*this, m_HitParticle, "m_HitParticle", position);
    LeaveCoin(position);
    GetEngine().Destroy(Object());
}

// An ordinary coin: beyond the finish line it flies to the runner at once.
void HitScoreObject::LeaveCoin(Platform::Vec3 position) {
    if (!m_Items) return ReportMissingField(*this, "m_Items", "it leaves no coin");
    const Platform::GameObject* coin = m_Items->m_PickupTemplate_Coin;
    if (!coin) return ReportMissingField(*this, "m_Items.m_PickupTemplate_Coin", "it leaves no coin");
    GetEngine().Instantiate(*coin, position, coin->GetTransform().Rotation());
}

}  // namespace Dunro::Brindle::Gameplay
