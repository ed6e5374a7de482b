/*
 * Turns a state's age into a time within the clip and writes the tracks' values at that time onto
 * objects. A caller either lets Apply look up every object on each call, or binds once and passes
 * the bindings back, which must come from this clip because the two lists are matched by index.
 */
#include "Platform/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "Platform/Content/Authored.h"

namespace Platform {

void AnimationEvent::Read(Authored& a) {
    a("time", m_Time);
    a("method", m_Method);
}

void AnimationClip::Read(Authored& a) {
    a("length", m_Length);
    a("loop", m_Loop);
    a("tracks", m_Tracks);
    a("events", m_Events);
    // Written so that a NaN length is fitted to the keys too.
    if (!(m_Length > 0.0f)) FitLengthToKeys();
}

void AnimationClip::FitLengthToKeys() {
    m_Length = 0.0f;
    for (const AnimationTrack& track : m_Tracks) m_Length = std::max(m_Length, track.EndTime());
}

// With a length of 2, a state 5 seconds old reads 1 when looping and 2 when not; at exactly 2 a
// looping clip is back at 0.
float AnimationClip::ClipTime(float stateTime) const {
    if (!(m_Length > 0.0f) || !(stateTime > 0.0f)) return 0.0f;
    if (!m_Loop) return std::min(stateTime, m_Length);
    // A long frame may pass several cycles: only where it lands counts.
    return std::fmod(stateTime, m_Length);
}

void AnimationClip::Apply(GameObject& root, float clipTime) const {
    for (const AnimationTrack& track : m_Tracks) {
        TrackBinding binding = TrackBinding::Find(root, track);
        if (binding.object) binding.Write(SampleOnto(track, binding, clipTime));
    }
}

void AnimationClip::Apply(std::vector<TrackBinding>& bindings, float clipTime) const {
    for (std::size_t i = 0; i < m_Tracks.size() && i < bindings.size(); ++i)
        if (bindings[i].object) bindings[i].Write(SampleOnto(m_Tracks[i], bindings[i], clipTime));
}

void AnimationClip::Bind(GameObject& root, std::vector<TrackBinding>& bindings) const {
    bindings.clear();
    for (const AnimationTrack& track : m_Tracks) bindings.push_back(TrackBinding::Find(root, track));
}

const AnimationTrack* AnimationClip::Matching(const AnimationTrack& track) const {
    for (const AnimationTrack& other : m_Tracks)
        if (other.Property() == track.Property() && other.m_Path == track.m_Path) return &other;
    return nullptr;
}

// The binding must have an object, because Current reads from it.
Vec4 SampleOnto(const AnimationTrack& track, const TrackBinding& binding, float time) {
    // Reading back the current value (a rotation's Euler angles) only when a channel keeps it.
    return track.Sample(time, track.KeepsSomeChannel() ? binding.Current() : Vec4{0.0f});
}

}  // namespace Platform
