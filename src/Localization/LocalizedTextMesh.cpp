/*
 * Passes text, font, size and anchor straight to the fields of a 3D text mesh, whose alignment is
 * kept in `m_Anchor`.
 */
#include "Localization/LocalizedTextMesh.h"

#include "Platform/Render/TextMesh.h"

void LocalizedTextMesh::SetText(std::string text) { mTextMesh->m_Text = std::move(text); }
void LocalizedTextMesh::SetFont(Platform::Font* font) { mTextMesh->m_Font = font; }
void LocalizedTextMesh::SetFontSize(int fontSize) { mTextMesh->m_FontSize = fontSize; }
void LocalizedTextMesh::SetAlignment(Platform::TextAnchor anchor) { mTextMesh->m_Anchor = anchor; }
Platform::TextAnchor LocalizedTextMesh::GetAlignment() const { return mTextMesh->m_Anchor; }
