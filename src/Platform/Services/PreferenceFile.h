#pragma once
// The preferences on disk: one SQLite file holding one table of keys and
// values, in a WAL journal with full syncs, so that a save either lands whole
// or not at all. Opening checks that an existing file really is such a store
// before anything is read from it; writing puts a batch of changes in one
// transaction. Problems come back as text: what to log, and what to do with a
// file that is not a store, is the PreferenceStore's decision.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

// A stored row the game cannot use, and what it holds, in words for the log.
struct UnusableValue {
    std::string key;
    std::string holds;
};

class PreferenceFile {
public:
    enum class Opened {
        Ready,
        // A sound store that cannot be written (a read-only file, or a folder
        // that refuses its journal): its values were read.
        ReadOnly,
        // Not SQLite, not our schema, or failing its integrity check.
        NotAStore,
        // Could not be opened, read or created (locked, no room, no permission).
        Unavailable,
    };

    // Marks the schema of the table; a file with another version is not ours.
    static constexpr int SchemaVersion = 1;
    // The name a new store is built under before it takes its own.
    static constexpr const char* DraftSuffix = ".new";

    PreferenceFile() = default;
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // Opens the store in an existing `file` and reads every value into
    // `values`. Rows whose value is neither an integer that fits an int nor
    // text are left out and listed in `unusable`.
    Opened OpenExisting(const std::filesystem::path& file, PreferenceValues& values,
                        std::vector<UnusableValue>& unusable);
    // Makes a new, empty store at `file`, where nothing may be yet: built
    // beside it under `file` + DraftSuffix and renamed into place.
    Opened Create(const std::filesystem::path& file);
    // Writes the `changed` keys in one transaction: those present in `values`
    // are stored, the others deleted. On failure nothing is written.
    bool Write(const PreferenceKeys& changed, const PreferenceValues& values);
    void Close();

    // Why the last call failed.
    const std::string& Problem() const { return m_Problem; }

private:
    // Reads the store as a file that may not be written: ReadOnly, or why not.
    Opened OpenForReading(const std::filesystem::path& file, PreferenceValues& values,
                          std::vector<UnusableValue>& unusable);
    // Connects to `name` (a path, or a URI with SQLITE_OPEN_URI), checks it and reads it whole.
    bool Load(const std::string& name, int flags, PreferenceValues& values, std::vector<UnusableValue>& unusable,
              bool& empty);
    bool Connect(const std::string& name, int flags);
    static std::filesystem::path DraftName(const std::filesystem::path& file);
    bool RemoveDraft(const std::filesystem::path& draft);
    bool BuildDraft(const std::filesystem::path& draft);
    bool SyncFile(const std::filesystem::path& file);
    bool MoveIntoPlace(const std::filesystem::path& draft, const std::filesystem::path& file);
    // Records why a step failed; always false, so it ends a chain of steps.
    bool Fail(int code, std::string_view what);
    // After a failed opening: was it the file, or only the moment?
    Opened Verdict();
    bool Execute(const char* sql);
    std::optional<int> QueryInt(const char* sql);
    bool CheckIntegrity();
    bool CheckSchema(bool& empty);
    bool CreateSchema();
    bool ReadAll(PreferenceValues& values, std::vector<UnusableValue>& unusable);
    bool UseJournal();
    bool PrepareWrites();
    bool StoreRow(const std::string& key, const PreferenceValue& value);
    bool EraseRow(const std::string& key);
    bool Step(sqlite3_stmt* statement, const char* verb, const std::string& key);
    void RollBack();

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Store = nullptr;
    sqlite3_stmt* m_Erase = nullptr;
    std::string m_Problem;
    int m_Code = 0;
};

}  // namespace Platform
