#include "Platform/Services/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <system_error>

#include "Platform/Core/Log.h"

// Reads come from memory: the whole table is read when the store opens.
// Writes change memory and remember the key; Flush() hands the remembered
// keys to the file in one transaction and forgets them only when it landed.
//
// Opening never stops the game. A file that is not a readable store is
// renamed, with its journal, to "<name>.damaged-<date>-<time>" so that
// nothing the player had is destroyed, and a fresh store takes its place.
// When not even a fresh file can be made, the store works in memory. So does
// a store that the file's or the folder's permissions keep from writing (or
// reading): a refusal is no damage, and such a file is never moved.

namespace Platform {

namespace {

// The files SQLite keeps beside a WAL store; they belong with it when it moves.
constexpr std::array<const char*, 2> JournalSuffixes{"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path named = file;
    named += std::string(suffix);
    return named;
}

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

// Stored text as a log line shows it: quoted, cut short, one line.
std::string ShownText(std::string_view text) {
    constexpr std::size_t Longest = 40;
    std::size_t length = std::min(text.size(), Longest);
    // Never cut a UTF-8 letter in two.
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    std::string shown = "\"";
    for (const char c : text.substr(0, length)) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return shown + (length < text.size() ? "...\"" : "\"");
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

}  // namespace

PreferenceStore::PreferenceStore(Log& log) : m_Log(log) {}

PreferenceStore::PreferenceStore(Log& log, std::filesystem::path file) : m_Log(log), m_File(std::move(file)) { Open(); }

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open() {
    auto disk = std::make_unique<PreferenceFile>();
    if (MakeFolder() && (Exists(m_File) ? OpenExisting(*disk) : Create(*disk))) m_Disk = std::move(disk);
}

bool PreferenceStore::MakeFolder() {
    const std::filesystem::path folder = m_File.parent_path();
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    KeepInMemory("cannot make the folder " + Quoted(folder) + " for the preferences (" + error.message() + ")");
    return false;
}

bool PreferenceStore::OpenExisting(PreferenceFile& disk) {
    std::vector<UnusableValue> unusable;
    switch (disk.OpenExisting(m_File, m_Values, unusable)) {
        case PreferenceFile::Opened::Ready:
            ReportUnusable(unusable);
            return true;
        case PreferenceFile::Opened::ReadOnly:
            ReportUnusable(unusable);
            KeepInMemory("preferences file " + Quoted(m_File) + " can be read but not written (" + disk.Problem() +
                         "); progress cannot be saved there");
            return false;
        case PreferenceFile::Opened::Unavailable:
            m_Values.clear();
            KeepInMemory("cannot open preferences file " + Quoted(m_File) + " (" + disk.Problem() + ")");
            return false;
        case PreferenceFile::Opened::NotAStore:
            break;
    }
    m_Values.clear();
    return SetAside(disk.Problem()) && Create(disk);
}

bool PreferenceStore::Create(PreferenceFile& disk) {
    if (disk.Create(m_File) == PreferenceFile::Opened::Ready) return true;
    KeepInMemory("cannot create preferences file " + Quoted(m_File) + " (" + disk.Problem() + ")");
    return false;
}

bool PreferenceStore::SetAside(const std::string& problem) {
    const std::string damaged = "preferences file " + Quoted(m_File) + " is not a readable store (" + problem + ")";
    const std::filesystem::path aside = SetAsideName();
    std::error_code error;
    std::filesystem::rename(m_File, aside, error);
    if (error) {
        KeepInMemory(damaged + " and could not be moved aside (" + error.message() + "); left it untouched");
        return false;
    }
    for (const char* suffix : JournalSuffixes) {
        const std::filesystem::path journal = WithSuffix(m_File, suffix);
        if (!Exists(journal)) continue;
        // A journal left beside a fresh store would be replayed into it.
        std::filesystem::rename(journal, WithSuffix(aside, suffix), error);
        if (error) {
            KeepInMemory(damaged + "; moved it to " + Quoted(aside) + " but not its journal " + Quoted(journal) + " (" +
                         error.message() + ")");
            return false;
        }
    }
    m_SetAside = aside;
    m_Log.Error("Preferences", damaged + "; moved it to " + Quoted(aside) + " and started from defaults");
    return true;
}

std::filesystem::path PreferenceStore::SetAsideName() const {
    const std::filesystem::path first = WithSuffix(m_File, ".damaged-" + LocalTimeStamp());
    std::filesystem::path name = first;
    for (int copy = 2; Exists(name); ++copy) name = WithSuffix(first, "-" + std::to_string(copy));
    return name;
}

void PreferenceStore::ReportUnusable(const std::vector<UnusableValue>& unusable) {
    for (const UnusableValue& value : unusable)
        m_Log.Warning("Preferences", "key \"" + value.key + "\" " + Where() + " holds " + value.holds +
                                         ", which the game cannot use; its default is used");
}

// Once per key and value: the loaders ask again at every scene start.
void PreferenceStore::ReportWrongKind(std::string_view key, const std::string& holds,
                                      const std::string& defaultValue) const {
    m_Log.WarningOnce("Preferences", "key \"" + std::string(key) + "\" " + Where() + " holds " + holds +
                                         "; its default " + defaultValue + " is used");
}

std::string PreferenceStore::Where() const { return m_File.empty() ? "in memory" : "in " + Quoted(m_File); }

void PreferenceStore::KeepInMemory(const std::string& why) {
    m_Log.Error("Preferences", why + "; preferences are kept in memory this session");
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const PreferenceValue* value = Find(key);
    if (!value) return defaultValue;
    if (const int* number = std::get_if<int>(value)) return *number;
    ReportWrongKind(key, "the text " + ShownText(std::get<std::string>(*value)) + " where an integer belongs",
                    std::to_string(defaultValue));
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceValue* value = Find(key);
    if (!value) return std::string(defaultValue);
    if (const std::string* text = std::get_if<std::string>(value)) return *text;
    ReportWrongKind(key, "the integer " + std::to_string(std::get<int>(*value)) + " where text belongs",
                    ShownText(defaultValue));
    return std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::SetInt(std::string_view key, int value) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end())
        m_Values.emplace(std::string(key), value);
    else if (const int* held = std::get_if<int>(&found->second); held && *held == value)
        return;
    else
        found->second = value;
    MarkChanged(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end())
        m_Values.emplace(std::string(key), std::string(value));
    else if (const std::string* held = std::get_if<std::string>(&found->second); held && *held == value)
        return;
    else
        found->second = std::string(value);
    MarkChanged(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return;
    m_Values.erase(found);
    MarkChanged(key);
}

void PreferenceStore::MarkChanged(std::string_view key) {
    if (m_Changed.find(key) == m_Changed.end()) m_Changed.emplace(key);
}

bool PreferenceStore::Flush() {
    if (!m_Disk) {
        m_Changed.clear();
        return true;
    }
    if (m_Changed.empty()) return true;
    if (!m_Disk->Write(m_Changed, m_Values)) {
        m_Log.Error("Preferences", "could not save " + std::to_string(m_Changed.size()) + " changes to " +
                                       Quoted(m_File) + " (" + m_Disk->Problem() + "); they wait for the next save");
        return false;
    }
    m_Changed.clear();
    return true;
}

}  // namespace Platform
