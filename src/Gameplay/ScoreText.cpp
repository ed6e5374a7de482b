#include "Gameplay/ScoreText.h"

#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Render/TextMesh.h"

void ScoreText::SetText(const std::string& text) {
    std::vector<Platform::TextMesh*> texts;
    Object().GetComponentsInChildren(texts, true);
    for (Platform::TextMesh* mesh : texts) mesh->m_Text = text;
}
