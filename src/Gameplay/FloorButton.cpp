/*
 * Looks around the button each frame and turns the presence of a tagged body into presses and
 * releases. OnUpdate picks the one-shot or the hold rule, and both compare what they find with
 * m_Touched, so events and sounds come only when the state changes. The plate itself is moved by
 * listeners that OnStart attaches to the two events.
 */
#include "Gameplay/FloorButton.h"

#include <algorithm>

#include "Gameplay/MissingField.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/Collider.h"

namespace Orv::Pallox::Gameplay {

using Dunro::Brindle::Gameplay::ReportMissingField;

namespace {
// Colliders the query usually meets around one button.
constexpr std::size_t ExpectedFinds = 8;
}  // namespace

void FloorButton::RegisterMethods(Platform::MethodTable<FloorButton>& methods) {
    methods.Add("HandlePress", &FloorButton::HandlePress);
    methods.Add("HandleRelease", &FloorButton::HandleRelease);
}

void FloorButton::Read(Platform::Authored& a) {
    a("m_RequireHold", m_RequireHold);
    a("m_ButtonBase", m_ButtonBase);
    OnPressed.Read(a, "OnPressed");
    OnReleased.Read(a, "OnReleased");
    a("m_PressSound", m_PressSound);
    a("m_ReleaseSound", m_ReleaseSound);
}

// Fresh notifications with the plate as their only listener: listeners
// authored in the level data are dropped here.
void FloorButton::OnStart() {
    OnPressed = Platform::Event();
    OnPressed.AddListener([this] { HandlePress(); });
    OnReleased = Platform::Event();
    OnReleased.AddListener([this] { HandleRelease(); });
    // Looked up before ReportMissingFields, which would otherwise report the audio source as
    // missing.
    m_Audio = GetComponent<Platform::AudioSource>();
    m_Found.reserve(ExpectedFinds);
    ReportMissingFields();
}

void FloorButton::OnUpdate() {
    // Read afresh each frame, so a change during play takes effect at the next update, with
    // m_Touched carried over.
    if (m_RequireHold)
        UpdateHold();
    else
        UpdateOneShot();
}

// Pressed once and for good; however many arrive together, it presses once.
void FloorButton::UpdateOneShot() {
    if (m_Touched) return;
    if (IsStoodOn(OneShotRadius)) Press();
}

void FloorButton::UpdateHold() {
    // Acts only when presence and m_Touched disagree: a body that stays for 100 frames gives one
    // press, and the first frame without one gives one release.
    const bool present = IsStoodOn(HoldRadius);
    if (m_Touched && !present)
        Release();
    else if (!m_Touched && present)
        Press();
}

void FloorButton::Press() {
    // Set before the event is raised, so a listener that reads m_Touched finds the new state.
    m_Touched = true;
    OnPressed.Invoke(GetEngine().GetLog());
    PlayOnce(m_PressSound);
}

void FloorButton::Release() {
    m_Touched = false;
    OnReleased.Invoke(GetEngine().GetLog());
    PlayOnce(m_ReleaseSound);
}

// Moves the plate and nothing else: calling it directly leaves m_Touched, the event and the sound
// alone.
void FloorButton::HandlePress() {
    if (m_ButtonBase) m_ButtonBase->GetTransform().SetLocalPosition(PressedPlatePosition);
}

void FloorButton::HandleRelease() {
    if (m_ButtonBase) m_ButtonBase->GetTransform().SetLocalPosition(ReleasedPlatePosition);
}

bool FloorButton::IsStoodOn(float radius) {
    // The reach is measured from the button's own position, not from the plate's.
    GetEngine().Physics().OverlapSphere(GetTransform().Position(), radius, m_Found);
    return std::any_of(m_Found.begin(), m_Found.end(),
                       [](const Platform::Collider* collider) { return IsMatchingBody(*collider); });
}

bool FloorButton::IsMatchingBody(const Platform::Collider& collider) {
    const Platform::GameObject& body = collider.Object();
    return body.CompareTag("Player") || body.CompareTag("PhysicObject") || body.CompareTag("NPC");
}

void FloorButton::PlayOnce(const Platform::AudioClip* clip) {
    if (clip && m_Audio) m_Audio->PlayOneShot(*clip);
}

void FloorButton::ReportMissingFields() const {
    if (!m_ButtonBase) ReportMissingField(*this, "m_ButtonBase", "no plate sinks when it is pressed");
    if (!m_Audio) ReportMissingField(*this, "AudioSource on its object", "it plays no sound");
    if (!m_PressSound) ReportMissingField(*this, "m_PressSound", "a press plays no sound");
    // A one-shot button never releases, so it needs no release sound.
    if (m_RequireHold && !m_ReleaseSound) ReportMissingField(*this, "m_ReleaseSound", "a release plays no sound");
}

}  // namespace Orv::Pallox::Gameplay
