#include "Platform/Render/ParticleEffect.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Platform {

void ParticleEffect::Read(Authored& a) {
    a("playOnAwake", m_PlayOnAwake);
    a("loop", m_Loop);
    a("duration", m_Duration);
    a("count", m_Count);
    a("color", m_Color);
    a("speed", m_Speed);
}

void ParticleEffect::OnCreate() {
    if (m_PlayOnAwake) Play();
}

void ParticleEffect::Play() {
    m_Playing = true;
    m_Age = 0.0f;
    ++m_PlayCount;
}

void ParticleEffect::Stop() { m_Playing = false; }

void ParticleEffect::OnUpdate() {
    if (!m_Playing || m_Loop) return;
    m_Age += GetEngine().GetTime().DeltaTime();
    if (m_Age >= m_Duration) m_Playing = false;
}

}  // namespace Platform
