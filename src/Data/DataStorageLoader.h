#pragma once
// Reads the stored progress into the shared progress store when its scene starts.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::Data {

class DataStorage;

class DataStorageLoader : public Platform::Component {
public:
    static constexpr const char* TypeName = "DataStorageLoader";

    void Read(Platform::Authored& a) override;

    DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;
};

}  // namespace Dunro::Brindle::Data
