/*
 * Refreshes the shared DataStorage asset from the preference store when the component starts;
 * without an assigned asset it logs an error and loads nothing.
 */
#include "Data/DataStorageLoader.h"

#include "Data/DataStorage.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Dunro::Brindle::Data {

void DataStorageLoader::Read(Platform::Authored& a) { a("m_DataStorage", m_DataStorage); }

void DataStorageLoader::OnStart() {
    if (!m_DataStorage) {
        GetEngine().GetLog().ErrorOnce("Data", "DataStorageLoader on \"" + Object().Name() + "\" has no m_DataStorage");
        return;
    }
    m_DataStorage->LoadData();
}

}  // namespace Dunro::Brindle::Data
