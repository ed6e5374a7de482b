#include "Gameplay/Player.h"

#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Dunro::Brindle::Gameplay {

void Player::Read(Platform::Authored& a) {
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

void Player::OnCreate() { m_Current = this; }

void Player::OnDestroy() {
    if (m_Current == this) m_Current = nullptr;
}

void Player::OnStart() {
    m_PlayerState = State_Start;
    m_PlayerLife = 3;
}

void Player::EnableInvincibility() {
    if (!m_Items || !m_Items->m_ParticleTemplate_Inv) {
        GetEngine().GetLog().ErrorOnce("Gameplay",
                                       "runner has no invincibility effect (m_Items.m_ParticleTemplate_Inv)");
        return;
    }
    Platform::Transform& runner = GetTransform();
    Platform::GameObject& effect =
        GetEngine().Instantiate(*m_Items->m_ParticleTemplate_Inv, runner.Position(), runner.Rotation());
    effect.GetTransform().SetParent(&runner, true);
}

}  // namespace Dunro::Brindle::Gameplay
