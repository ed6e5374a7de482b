/*
 * Runs the popup from start to end: starting it books its own destruction, and each update
 * advances one timer that picks the scale and lifts the object by the frame's share of the rise.
 */
#include "Gameplay/ScoreText.h"

#include <vector>

#include "Gameplay/MissingField.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/TextMesh.h"

void ScoreText::Read(Platform::Authored& a) { a("m_ScaleCurve", m_ScaleCurve); }

void ScoreText::SetText(const std::string& text) {
    std::vector<Platform::TextMesh*> texts;
    Object().GetComponentsInChildren(texts, true);
    for (Platform::TextMesh* mesh : texts) mesh->m_Text = text;
}

void ScoreText::OnStart() {
    GetEngine().Destroy(Object(), Lifetime);
    // A curve of no keys would shrink the popup to nothing; it keeps its size.
    if (m_ScaleCurve.Empty())
        Dunro::Brindle::Gameplay::ReportMissingField(*this, "m_ScaleCurve", "the popup keeps its size");
}

void ScoreText::OnUpdate() {
    const float frameTime = GetEngine().GetTime().DeltaTime();
    m_Timer += TimerRate * frameTime;
    Platform::Transform& transform = GetTransform();
    // The curve's value replaces the scale on all three axes and does not build up between frames;
    // one second in, it is read at 0.5.
    if (!m_ScaleCurve.Empty()) transform.SetLocalScale(Platform::Vec3{m_ScaleCurve.Evaluate(m_Timer)});
    transform.SetPosition(transform.Position() + Platform::Vec3{0.0f, RiseSpeed * frameTime, 0.0f});
}
