/*
 * Keeps the clock and the seed of an effect: Play() restarts both, and OnUpdate() advances the age
 * until the duration ends the effect or wraps it round.
 */
#include "Platform/Render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {

// Clamped, so that no coordinate, however far, overflows the count.
std::int64_t Centimetres(float coordinate) {
    // Floor rounds the same way on both sides of zero: 0.004 gives 0 and -0.004 gives -1.
    const float centimetres = std::floor(coordinate * 100.0f);
    return std::isfinite(centimetres) ? static_cast<std::int64_t>(std::clamp(centimetres, -1e15f, 1e15f)) : 0;
}

// Where the effect is, to the centimetre, and its play count, mixed.
std::uint32_t SeedOf(Vec3 position, int playCount) {
    std::uint32_t seed = 2166136261u;
    const auto mix = [&seed](std::int64_t value) {
        // Folds the upper half in, so that large and negative values count with all their bits.
        seed ^= static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(value >> 32);
        seed *= 16777619u;
    };
    for (int axis = 0; axis < 3; ++axis) mix(Centimetres(position[axis]));
    mix(playCount);
    return seed;
}

}  // namespace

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
    // The count is raised first, so a replay at the same spot mixes in a different number.
    m_Seed = SeedOf(GetTransform().Position(), m_PlayCount);
}

void ParticleEffect::Stop() { m_Playing = false; }

void ParticleEffect::OnUpdate() {
    if (!m_Playing) return;
    m_Age += GetEngine().GetTime().DeltaTime();
    if (m_Age < m_Duration) return;
    // The remainder carries over: age 2.5 with duration 1 becomes 0.5. A looping effect of zero
    // duration skips this, as fmod by zero gives NaN, and keeps ageing.
    if (m_Loop && m_Duration > 0.0f)
        m_Age = std::fmod(m_Age, m_Duration);
    else if (!m_Loop)
        m_Playing = false;
}

}  // namespace Platform
