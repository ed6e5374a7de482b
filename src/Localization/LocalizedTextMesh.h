#pragma once
// The strategy over a 3D text mesh.

#include "Localization/LocalizedTextElement.h"
#include "Platform/Render/TextMesh.h"

class LocalizedTextMesh : public LocalizedTextElement<Platform::TextMesh, &Platform::TextMesh::m_Anchor> {
public:
    using LocalizedTextElement::LocalizedTextElement;
};
