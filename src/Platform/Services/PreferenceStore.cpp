#include "Platform/Services/PreferenceStore.h"

#include "Platform/Core/Log.h"

namespace Platform {

struct PreferenceStore::Database {};

PreferenceStore::PreferenceStore(Log& log) : m_Log(log) {}
PreferenceStore::PreferenceStore(Log& log, std::filesystem::path file) : m_Log(log), m_File(std::move(file)) {}
PreferenceStore::~PreferenceStore() = default;

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                 : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }
void PreferenceStore::SetInt(std::string_view key, int value) { m_Values[std::string(key)] = value; }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    m_Values[std::string(key)] = std::string(value);
}
void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found != m_Values.end()) m_Values.erase(found);
}
bool PreferenceStore::Flush() { return true; }

}  // namespace Platform
