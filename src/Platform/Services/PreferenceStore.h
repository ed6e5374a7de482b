#pragma once
// The player's stored preferences: integers and strings by key, on SQLite.
// Writes stay in memory until Flush(); a flush is one transaction in a WAL
// journal, so a crash at any moment leaves either the previous or the new
// state on disk, never a mix. A file that is not a readable store is moved
// aside (never silently overwritten) and the game starts from defaults. A
// sound store the game may not write, or not read, is never moved: what can
// be read is, and changes stay in memory after one error.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/PreferenceFile.h"

namespace Platform {

class Log;

class PreferenceStore {
public:
    // A store kept in memory only: tests, and the fallback when no file can be opened.
    explicit PreferenceStore(Log& log);
    // The store in `file`, created (with its folder) when absent. When no
    // file can be used the store works in memory, after one error line.
    PreferenceStore(Log& log, std::filesystem::path file);
    // Does not save: only an orderly quit flushes, so that a crash loses
    // exactly what a crash would lose.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key holding the other kind gives the default, after one warning.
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
    bool HasUnflushedChanges() const { return !m_Changed.empty(); }

    // The file asked for; empty for a store made in memory.
    const std::filesystem::path& File() const { return m_File; }
    // False for a store made in memory, and when no file could be used.
    bool OnDisk() const { return m_Disk != nullptr; }
    // Where a damaged file was moved, when that happened at opening.
    const std::filesystem::path& SetAsideFile() const { return m_SetAside; }

private:
    void Open();
    bool MakeFolder();
    bool OpenExisting(PreferenceFile& disk);
    bool Create(PreferenceFile& disk);
    bool SetAside(const std::string& problem);
    std::filesystem::path SetAsideName() const;
    void ReportUnusable(const std::vector<UnusableValue>& unusable);
    void ReportWrongKind(std::string_view key, const std::string& holds, const std::string& defaultValue) const;
    // "in" the file, or "in memory", for the log lines that name a key.
    std::string Where() const;
    void KeepInMemory(const std::string& why);
    const PreferenceValue* Find(std::string_view key) const;
    void MarkChanged(std::string_view key);

    Log& m_Log;
    std::filesystem::path m_File;
    std::filesystem::path m_SetAside;
    // Null for a store in memory.
    std::unique_ptr<PreferenceFile> m_Disk;
    PreferenceValues m_Values;
    // Keys set or deleted since the last flush; a key missing from m_Values is a deletion.
    PreferenceKeys m_Changed;
};

}  // namespace Platform
