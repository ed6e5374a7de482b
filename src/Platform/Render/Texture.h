#pragma once
// A picture asset: the image file it is read from and, once decoded by the
// renderer, its size. Icons of items and screen pictures are textures.

#include <string>

#include "Platform/Content/Asset.h"

namespace Platform {

class Texture : public Asset {
public:
    static constexpr const char* TypeName = "Texture";

    void Read(Authored& a) override;

    std::string m_File;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace Platform
