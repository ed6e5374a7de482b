#pragma once
// The two outside pages the menu links to: the game's page in the store (the
// start menu's store button) and the page where a player rates it (the rate
// question). Settings, so a release can point them elsewhere without code.

#include <string>

#include "Platform/Content/Asset.h"

namespace Dunro::Brindle::Data {

class StoreLinks : public Platform::Asset {
public:
    static constexpr const char* TypeName = "StoreLinks";

    void Read(Platform::Authored& a) override;

    std::string m_StorePage;
    std::string m_RatingPage;
};

}  // namespace Dunro::Brindle::Data
