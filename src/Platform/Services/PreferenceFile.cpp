#include "Platform/Services/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

namespace Platform {

namespace {

// A save waits this long for another writer (a second copy of the game)
// before it gives up and keeps its changes for the next save.
constexpr int BusyWaitMilliseconds = 250;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Busy and out-of-memory say nothing about the file itself; every other
// failure while reading an existing file means it is not a store we can use.
bool IsPassing(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Refusals come from the permissions of the file or its folder: the store may
// be sound, and is read without writing where that is possible.
bool IsRefusal(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// A journal with content holds saves the file alone does not.
bool HasJournal(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(std::filesystem::path(file.string() + "-wal"), error);
    return !error && size > 0;
}

// The file as a URI that tells SQLite nothing will change it while it is
// open, so it reads it without the shared memory a WAL store otherwise needs
// beside it. Every byte that a URI could take for syntax is escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::error_code error;
    const std::string path = std::filesystem::absolute(file, error).string();
    constexpr const char* Hex = "0123456789abcdef";
    std::string uri = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += Hex[byte >> 4];
            uri += Hex[byte & 0xf];
        }
    }
    return uri + "?immutable=1";
}

bool FitsInt(sqlite3_int64 value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// A value the game cannot take, described for the log line that names it.
std::string WhatItHolds(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(sqlite3_column_int64(statement, column)) +
                   ", outside the range of a 32-bit integer";
        case SQLITE_FLOAT:
            return "the real number " + ColumnText(statement, column);
        case SQLITE_BLOB:
            return "binary data of " + std::to_string(sqlite3_column_bytes(statement, column)) + " bytes";
        case SQLITE_NULL:
            return "no value (NULL)";
        default:
            return "text";
    }
}

}  // namespace

PreferenceFile::~PreferenceFile() { Close(); }

PreferenceFile::Opened PreferenceFile::OpenExisting(const std::filesystem::path& file, PreferenceValues& values,
                                                    std::vector<UnusableValue>& unusable) {
    bool empty = false;
    if (!Load(file.string(), SQLITE_OPEN_READWRITE, values, unusable, empty))
        return IsRefusal(m_Code) ? OpenForReading(file, values, unusable) : Verdict();
    if (sqlite3_db_readonly(m_Db, "main") == 1) {
        m_Problem = "the file is read-only";
        Close();
        return Opened::ReadOnly;
    }
    // An empty file is a store that was never written: give it the table.
    if (!UseJournal() || (empty && !CreateSchema()) || !PrepareWrites()) {
        Close();
        return Opened::Unavailable;
    }
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Opened::Ready;
}

PreferenceFile::Opened PreferenceFile::OpenForReading(const std::filesystem::path& file, PreferenceValues& values,
                                                      std::vector<UnusableValue>& unusable) {
    const std::string refused = std::string("writing was refused: ") + sqlite3_errstr(m_Code);
    bool empty = false;
    // SQLite reads a WAL store without writing it when the journal's files
    // beside it exist or can be made.
    bool read = Load(file.string(), SQLITE_OPEN_READONLY, values, unusable, empty);
    // In a folder the game may not write they can be neither; then the file
    // alone is the whole store, as long as no journal with saves lies beside
    // it: without its journal the file may be older, or half folded back.
    const bool journal = HasJournal(file);
    if (!read && IsRefusal(m_Code) && !journal)
        read = Load(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values, unusable, empty);
    if (!read) {
        if (journal && IsRefusal(m_Code))
            m_Problem = "its journal holds saves that SQLite cannot read without writing beside it (" + m_Problem + ")";
        values.clear();
        unusable.clear();
        return Verdict();
    }
    Close();
    m_Problem = refused;
    return Opened::ReadOnly;
}

bool PreferenceFile::Load(const std::string& name, int flags, PreferenceValues& values,
                          std::vector<UnusableValue>& unusable, bool& empty) {
    Close();
    // What an earlier attempt read in part is not the store's.
    values.clear();
    unusable.clear();
    return Connect(name, flags) && CheckIntegrity() && CheckSchema(empty) && (empty || ReadAll(values, unusable));
}

// The store is built whole under a name of its own, synced once and renamed
// into place, so that a first start cut short at any moment leaves either no
// store or a whole one at the real name. Built in place, it would pay seven
// syncs to make an empty table safe.
PreferenceFile::Opened PreferenceFile::Create(const std::filesystem::path& file) {
    Close();
    const std::filesystem::path draft = DraftName(file);
    const bool placed = RemoveDraft(draft) && BuildDraft(draft) && SyncFile(draft) && MoveIntoPlace(draft, file);
    if (!placed || !Connect(file.string(), SQLITE_OPEN_READWRITE) || !UseJournal() || !PrepareWrites()) {
        Close();
        if (!placed) RemoveDraft(draft);
        return Opened::Unavailable;
    }
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Opened::Ready;
}

std::filesystem::path PreferenceFile::DraftName(const std::filesystem::path& file) {
    std::filesystem::path draft = file;
    draft += DraftSuffix;
    return draft;
}

// A draft left by a start that was cut short holds nothing of the player's.
bool PreferenceFile::RemoveDraft(const std::filesystem::path& draft) {
    for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::path named = draft;
        named += companion;
        std::error_code error;
        std::filesystem::remove(named, error);
        if (error) {
            m_Code = SQLITE_CANTOPEN;
            m_Problem = "cannot remove the unfinished store " + named.string() + ": " + error.message();
            return false;
        }
    }
    return true;
}

// Until it is renamed, the draft is no one's store: a crash only wastes it,
// so SQLite need not sync any step. Closing folds its journal into the file.
bool PreferenceFile::BuildDraft(const std::filesystem::path& draft) {
    const bool built = Connect(draft.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) &&
                       Execute("PRAGMA synchronous = OFF") && Execute("PRAGMA journal_mode = WAL") && CreateSchema();
    if (built) sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Close();
    return built;
}

// The one sync of a new store: its bytes are on the disk before its name is.
bool PreferenceFile::SyncFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    const int code = errno;
    if (descriptor >= 0) synced = ::close(descriptor) == 0 && synced;
    if (synced) return true;
    m_Code = SQLITE_IOERR;
    m_Problem = "cannot sync the new store " + file.string() + ": " + std::generic_category().message(code);
    return false;
}

// The rename itself is made durable by the first save: SQLite syncs the
// folder when it makes the store's journal beside it, before that save
// counts as done. Until then a power cut can only take away an empty store.
bool PreferenceFile::MoveIntoPlace(const std::filesystem::path& draft, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::rename(draft, file, error);
    if (!error) return true;
    m_Code = SQLITE_CANTOPEN;
    m_Problem = "cannot rename the new store into place: " + error.message();
    return false;
}

bool PreferenceFile::Write(const PreferenceKeys& changed, const PreferenceValues& values) {
    if (!m_Db) {
        m_Problem = "the store is not open";
        return false;
    }
    if (!Execute("BEGIN IMMEDIATE")) return false;
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        const bool written = found != values.end() ? StoreRow(key, found->second) : EraseRow(key);
        if (!written) {
            RollBack();
            return false;
        }
    }
    if (!Execute("COMMIT")) {
        RollBack();
        return false;
    }
    return true;
}

void PreferenceFile::Close() {
    sqlite3_finalize(m_Store);
    sqlite3_finalize(m_Erase);
    m_Store = nullptr;
    m_Erase = nullptr;
    if (m_Db) sqlite3_close_v2(m_Db);
    m_Db = nullptr;
}

bool PreferenceFile::Connect(const std::string& name, int flags) {
    const int code = sqlite3_open_v2(name.c_str(), &m_Db, flags, nullptr);
    if (code != SQLITE_OK) return Fail(code, "cannot open");
    sqlite3_extended_result_codes(m_Db, 1);
    sqlite3_busy_timeout(m_Db, BusyWaitMilliseconds);
    // Until the file is known to be ours, closing it must leave every byte,
    // its journal included, exactly as found.
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return true;
}

bool PreferenceFile::Fail(int code, std::string_view what) {
    m_Code = code;
    m_Problem = std::string(what) + ": " + (m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(code));
    return false;
}

PreferenceFile::Opened PreferenceFile::Verdict() {
    Close();
    return IsPassing(m_Code) || IsRefusal(m_Code) ? Opened::Unavailable : Opened::NotAStore;
}

bool PreferenceFile::Execute(const char* sql) {
    const int code = sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK || Fail(code, sql);
}

bool PreferenceFile::CheckIntegrity() {
    sqlite3_stmt* raw = nullptr;
    // The full check, not the quick one: the quick check does not look at key
    // order, and a key out of order lets a save go in beside the old row, so
    // the next start would read the old value back. The store is a few pages,
    // so the full check costs nothing noticeable.
    int code = sqlite3_prepare_v2(m_Db, "PRAGMA integrity_check", -1, &raw, nullptr);
    const Statement check(raw);
    if (code != SQLITE_OK) return Fail(code, "integrity check");
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return Fail(code, "integrity check");
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict == "ok") return true;
    m_Code = SQLITE_CORRUPT;
    m_Problem = "integrity check: " + verdict;
    return false;
}

bool PreferenceFile::CheckSchema(bool& empty) {
    const std::optional<int> version = QueryInt("PRAGMA user_version");
    const std::optional<int> objects = version ? QueryInt("SELECT count(*) FROM sqlite_master") : std::nullopt;
    if (!objects) return false;
    empty = *version == 0 && *objects == 0;
    if (empty) return true;
    if (*version != SchemaVersion) {
        m_Code = SQLITE_NOTADB;
        m_Problem = "schema version " + std::to_string(*version) + ", expected " + std::to_string(SchemaVersion);
        return false;
    }
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(m_Db, "SELECT key, value FROM preferences", -1, &raw, nullptr);
    const Statement probe(raw);
    if (code != SQLITE_OK) {
        m_Code = SQLITE_NOTADB;
        m_Problem = std::string("no preferences table: ") + sqlite3_errmsg(m_Db);
        return false;
    }
    return true;
}

std::optional<int> PreferenceFile::QueryInt(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(m_Db, sql, -1, &raw, nullptr);
    const Statement query(raw);
    if (code == SQLITE_OK) code = sqlite3_step(query.get());
    if (code != SQLITE_ROW) {
        Fail(code, sql);
        return std::nullopt;
    }
    return sqlite3_column_int(query.get(), 0);
}

bool PreferenceFile::CreateSchema() {
    return Execute("BEGIN IMMEDIATE") &&
           Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") &&
           Execute(("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str()) && Execute("COMMIT");
}

bool PreferenceFile::ReadAll(PreferenceValues& values, std::vector<UnusableValue>& unusable) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(m_Db, "SELECT key, value FROM preferences", -1, &raw, nullptr);
    const Statement rows(raw);
    if (code != SQLITE_OK) return Fail(code, "reading the values");
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = ColumnText(rows.get(), 0);
        const int type = sqlite3_column_type(rows.get(), 1);
        if (type == SQLITE_INTEGER && FitsInt(sqlite3_column_int64(rows.get(), 1)))
            values.insert_or_assign(std::move(key), sqlite3_column_int(rows.get(), 1));
        else if (type == SQLITE_TEXT)
            values.insert_or_assign(std::move(key), ColumnText(rows.get(), 1));
        else
            unusable.push_back({std::move(key), WhatItHolds(rows.get(), 1)});
    }
    return code == SQLITE_DONE || Fail(code, "reading the values");
}

bool PreferenceFile::UseJournal() {
    // The write-ahead journal with a full sync at every commit: a save that
    // was cut off is simply not there when the file is opened again. Where a
    // file system cannot keep a WAL, SQLite stays with its rollback journal,
    // which is just as whole.
    return Execute("PRAGMA journal_mode = WAL") && Execute("PRAGMA synchronous = FULL");
}

bool PreferenceFile::PrepareWrites() {
    const char* store = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)";
    const char* erase = "DELETE FROM preferences WHERE key = ?1";
    int code = sqlite3_prepare_v3(m_Db, store, -1, SQLITE_PREPARE_PERSISTENT, &m_Store, nullptr);
    if (code == SQLITE_OK) code = sqlite3_prepare_v3(m_Db, erase, -1, SQLITE_PREPARE_PERSISTENT, &m_Erase, nullptr);
    return code == SQLITE_OK || Fail(code, "preparing the writes");
}

bool PreferenceFile::StoreRow(const std::string& key, const PreferenceValue& value) {
    sqlite3_bind_text(m_Store, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value))
        sqlite3_bind_int(m_Store, 2, *number);
    else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(m_Store, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Step(m_Store, "writing", key);
}

bool PreferenceFile::EraseRow(const std::string& key) {
    sqlite3_bind_text(m_Erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(m_Erase, "deleting", key);
}

bool PreferenceFile::Step(sqlite3_stmt* statement, const char* verb, const std::string& key) {
    const int code = sqlite3_step(statement);
    const bool done = code == SQLITE_DONE || Fail(code, std::string(verb) + " \"" + key + "\"");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

void PreferenceFile::RollBack() {
    if (sqlite3_get_autocommit(m_Db) == 0) sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace Platform
