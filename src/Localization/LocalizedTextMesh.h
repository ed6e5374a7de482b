#pragma once
// The strategy over a 3D text mesh.

#include "Localization/LocalizationStrategy.h"

namespace Platform {
class TextMesh;
}

class LocalizedTextMesh : public LocalizationStrategy {
public:
    explicit LocalizedTextMesh(Platform::TextMesh& textMesh) : mTextMesh(&textMesh) {}

    void SetText(std::string text) override;
    void SetFont(Platform::Font* font) override;
    void SetFontSize(int fontSize) override;
    void SetAlignment(Platform::TextAnchor anchor) override;
    Platform::TextAnchor GetAlignment() const override;

private:
    Platform::TextMesh* mTextMesh;
};
