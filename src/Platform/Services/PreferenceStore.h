#pragma once
// The player's stored preferences: integers and strings by key, on SQLite.
// Writes stay in memory until Flush(); a flush is one transaction in a WAL
// journal, so a crash at any moment leaves either the previous or the new
// state on disk, never a mix. A file that is not a readable store is moved
// aside (never silently overwritten) and the game starts from defaults.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

class Log;

class PreferenceStore {
public:
    // A store kept in memory only: tests, and the fallback when no file can be opened.
    explicit PreferenceStore(Log& log);
    // The store in `file`, created when absent.
    PreferenceStore(Log& log, std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Writes every change since the last flush in one transaction.
    // False (and one error logged) when the disk refused it; the changes stay
    // pending for the next flush.
    bool Flush();
    bool HasUnflushedChanges() const { return !m_Pending.empty(); }

    // The file, or empty for a store in memory.
    const std::filesystem::path& File() const { return m_File; }
    // Where a damaged file was moved, when that happened at opening.
    const std::filesystem::path& SetAsideFile() const { return m_SetAside; }

private:
    using Value = std::variant<int, std::string>;
    struct Database;

    void Open();
    bool LoadAll();
    void SetAside(std::string_view reason);
    const Value* Find(std::string_view key) const;

    Log& m_Log;
    std::filesystem::path m_File;
    std::filesystem::path m_SetAside;
    std::unique_ptr<Database> m_Db;
    std::map<std::string, Value, std::less<>> m_Values;
    // Changed keys since the last flush; an empty optional-like monostate marks a deletion.
    std::map<std::string, std::variant<std::monostate, int, std::string>, std::less<>> m_Pending;
};

}  // namespace Platform
