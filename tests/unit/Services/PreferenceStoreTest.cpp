/*
 * Checks the preference store against real SQLite files in a temporary folder. Most cases set up a
 * file, open a store on it, and then compare three things: the values read, whether the store is
 * on disk or in memory, and the errors logged. Damaged files must be moved aside whole, while
 * files that are merely protected must stay where they are. Forked children stand for a start cut
 * short and for an ordinary user when the tests run as root, so what happens in them reaches the
 * parent only through files and exit codes.
 */
#include "Platform/Services/PreferenceStore.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"

namespace {

using Platform::Log;
using Platform::PreferenceStore;
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs statements on the file through a second connection, the way another
// program (or an older build) would have left it.
void RunSql(const fs::path& file, const std::string& sql) {
    // The message is copied and freed and the connection closed before the last check, because a
    // failing ASSERT returns from this function at once.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << text;
}

// Gives the first column of the first row. Failures come back as text too: "(no answer)" when the
// file, the statement or the row is missing, "(null)" for a NULL, so a comparison in a test fails
// with a readable value.
std::string QueryText(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    std::string text = "(no answer)";
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW) {
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        // Copied now because SQLite's text is valid only until the statement is finalized.
        text = answer ? answer : "(null)";
    }
    // Finalizing comes first, since sqlite3_close refuses a connection that still has a statement.
    // Both calls accept the null pointer left by an earlier failure.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return text;
}

// SQLite's file calls in a child that stands for a game being started: the
// process ends at its Nth open, write, truncate, sync or delete, before that
// call does anything, as a kill or a power cut at that moment would leave it.
class EndingVfs {
public:
    // Installs itself as SQLite's default; for a forked child only.
    static void EndAtStep(int step) {
        // Starts from a copy of the real file system layer, so whatever is not replaced below,
        // such as the clock or the random source, still goes straight to the real functions.
        s_StepsLeft = step;
        s_Real = sqlite3_vfs_find(nullptr);
        s_Vfs = *s_Real;
        s_Vfs.zName = "ending";
        // SQLite reserves this many bytes for each file it opens: our header first, then the space
        // the real layer wants for its own.
        s_Vfs.szOsFile = static_cast<int>(sizeof(File)) + s_Real->szOsFile;
        s_Vfs.xOpen = Open;
        // The comma counts the step before the real delete runs, so when the process ends here the
        // file is still there.
        s_Vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
            return Step(), s_Real->xDelete(s_Real, name, syncDir);
        };
        // The 1 makes this layer the default, so a store opened later in this process uses it
        // without naming it.
        sqlite3_vfs_register(&s_Vfs, 1);
    }
    // Differs from the codes the child uses for a finished store (0) and for one not on disk (1),
    // so the parent can tell a planned end from a failure.
    static constexpr int EndedCode = 42;

private:
    // The base must stay the first member: SQLite hands back a pointer to it, and Real() casts
    // that pointer to the whole struct.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    // With EndAtStep(3) the first two calls bring the count to 2 and 1 and go through; the third
    // brings it to 0 and ends the process. _exit runs no destructors, so SQLite gets no chance to
    // tidy up.
    static void Step() {
        if (--s_StepsLeft == 0) _exit(EndedCode);
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        Step();
        auto* wrapped = reinterpret_cast<File*>(file);
        // The real layer's file object lies directly behind the header, in the extra room asked
        // for through szOsFile.
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        const int code = s_Real->xOpen(s_Real, name, wrapped->real, flags, outFlags);
        // SQLite closes a file exactly when its method table is set, even after a failed open.
        // Following the real file here means a close is passed on when the real layer needs one
        // and never sent to a file without methods.
        wrapped->base.pMethods = wrapped->real->pMethods ? &Methods : nullptr;
        return code;
    }

    // Version 2 of the table includes the shared memory calls that a write-ahead journal needs;
    // the two null entries belong to version 3 and are not used. Only write, truncate and sync
    // count as steps here. Reads, locks and shared memory change no stored file content and pass
    // through uncounted.
    static constexpr sqlite3_io_methods Methods = {
        2,
        [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
        [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
            return Real(f)->pMethods->xRead(Real(f), out, n, at);
        },
        [](sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
            return Step(), Real(f)->pMethods->xWrite(Real(f), in, n, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return Step(), Real(f)->pMethods->xTruncate(Real(f), size); },
        [](sqlite3_file* f, int flags) { return Step(), Real(f)->pMethods->xSync(Real(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
        [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
        [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
        nullptr,
        nullptr,
    };

    // Static, because SQLite calls plain functions without an object of ours. A forked child has
    // its own copy, so the parent's SQLite is never affected.
    static inline int s_StepsLeft = 0;
    static inline sqlite3_vfs* s_Real = nullptr;
    static inline sqlite3_vfs s_Vfs{};
};

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() {
        std::string pattern = (fs::temp_directory_path() / "brindle-preferences-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        // The "save" folder is not made here, so opening a store has to create it.
        file = folder / "save" / "preferences.sqlite";
        log.SetEcho(false);
    }
    ~PreferenceStoreTest() override {
        // Folders a case made read-only must open again for the clean-up.
        chmod(folder.c_str(), 0700);
        std::error_code ignored;
        // The iterator enters a folder only when it is advanced, which is after the loop body has
        // made that folder accessible again.
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
            if (entry.is_directory(ignored)) chmod(entry.path().c_str(), 0700);
        fs::remove_all(folder, ignored);
    }

    // File permissions bind an ordinary user only. The superuser (CI runs
    // as root) runs `checks` in a child that has become "nobody" and owns the
    // test folder; the child's failures print there and fail the case here.
    void AsOrdinaryUser(const std::function<void()>& checks) {
        // An ordinary user runs the checks directly in the test process, without a child.
        if (geteuid() != 0) return checks();
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            ASSERT_EQ(lchown(entry.path().c_str(), Nobody, Nobody), 0) << entry.path();
        // The walk above lists only what is inside the folder, so the folder itself is handed over
        // separately.
        ASSERT_EQ(lchown(folder.c_str(), Nobody, Nobody), 0);
        // Output still buffered would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The order matters: changing groups needs the superuser's rights, which setuid gives
            // up for good.
            if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(DropFailed);
            checks();
            std::fflush(nullptr);
            // The failures recorded in the child are lost with its memory, so the exit code
            // carries them. _exit also skips the fixture's destructor, which would otherwise
            // delete the folder while the parent still needs it.
            _exit(::testing::Test::HasFailure() ? ChecksFailed : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Checked before the exit code is used, since WEXITSTATUS means something only for a child
        // that exited by itself.
        ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged child died of signal " << WTERMSIG(status);
        ASSERT_NE(WEXITSTATUS(status), DropFailed) << "could not become uid/gid " << Nobody;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks failed as uid " << Nobody << " (see above)";
    }

    static constexpr uid_t Nobody = 65534;
    static constexpr int ChecksFailed = 1;
    static constexpr int DropFailed = 2;

    std::unique_ptr<PreferenceStore> Open() { return std::make_unique<PreferenceStore>(log, file); }

    // The store's folder must exist, because the iterator throws if it does not.
    std::vector<fs::path> FilesNamed(std::string_view fragment) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().find(fragment) != std::string::npos) found.push_back(entry.path());
        return found;
    }

    fs::path folder;
    fs::path file;
    Log log;
};

TEST_F(PreferenceStoreTest, AbsentKeysGiveTheirDefaultsInMemoryAndOnAFreshFile) {
    PreferenceStore inMemory(log);
    const auto onDisk = Open();
    // Both stores run through the same expectations: with nothing stored, one in memory and one on
    // a new file must answer alike.
    for (const PreferenceStore* store : {&inMemory, onDisk.get()}) {
        EXPECT_FALSE(store->HasKey("Coin"));
        EXPECT_EQ(store->GetInt("Coin"), 0);
        EXPECT_EQ(store->GetInt("m_LastPrice_Ball", 1000), 1000);
        EXPECT_EQ(store->GetString("CURRENT_LANGUAGE", "EN"), "EN");
    }
    EXPECT_TRUE(onDisk->OnDisk());
    EXPECT_TRUE(fs::exists(file)) << "the folder and the file are made at opening";
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(PreferenceStoreTest, AnEmptyFileLeftByAnInterruptedFirstStartIsTakenAsAFreshStore) {
    fs::create_directories(file.parent_path());
    WriteBytes(file, "");
    const auto store = Open();
    EXPECT_TRUE(store->OnDisk());
    EXPECT_TRUE(store->SetAsideFile().empty());
    store->SetInt("Coin", 3);
    EXPECT_TRUE(store->Flush());
    // A second store is opened while the first is still there, so the 3 has to come from the file
    // and not from the first store's memory.
    EXPECT_EQ(Open()->GetInt("Coin"), 3);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// A first start cut short at any step of making the store leaves, under the
// store's own name, nothing or a whole store, never one half made: the next
// start opens it without a word, sets nothing aside and saves into it.
TEST_F(PreferenceStoreTest, AFirstStartCutShortAtAnyStepLeavesNoStoreOrAWholeOne) {
    constexpr int Finished = 0;
    int step = 1;
    // Has no upper bound of its own. Each round lets the child get one file call further, until
    // the step number is larger than the number of calls needed and the child finishes.
    for (;; ++step) {
        SCOPED_TRACE("cut at step " + std::to_string(step));
        // Every round starts without the folder, so it is a true first start and nothing is left
        // over from the previous cut.
        fs::remove_all(file.parent_path());
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Installed before the child opens anything, so the count starts with the store's very
            // first file call.
            EndingVfs::EndAtStep(step);
            Log quiet;
            quiet.SetEcho(false);
            const PreferenceStore store(quiet, file);
            // Leaves while the store is still open, so the calls of closing it are not among the
            // steps tested.
            _exit(store.OnDisk() ? Finished : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == Finished) break;
        // Any other code is a failure: a 1 would mean the store gave up on the file and went on in
        // memory.
        ASSERT_EQ(WEXITSTATUS(status), EndingVfs::EndedCode);
        // No file is a valid outcome. If there is one, it must already be sound, carry the version
        // 1 and hold an empty preferences table.
        if (fs::exists(file)) {
            EXPECT_EQ(QueryText(file, "PRAGMA integrity_check"), "ok");
            EXPECT_EQ(QueryText(file, "PRAGMA user_version"), "1");
            EXPECT_EQ(QueryText(file, "SELECT count(*) FROM preferences"), "0");
        }
        {
            // The block closes this store before the next line opens the file again, so the value
            // is read back after a full close.
            const auto next = Open();
            EXPECT_TRUE(next->OnDisk());
            next->SetInt("Coin", step);
            EXPECT_TRUE(next->Flush());
        }
        EXPECT_EQ(Open()->GetInt("Coin"), step);
        EXPECT_EQ(log.ErrorCount(), 0u) << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_TRUE(FilesNamed(".damaged-").empty());
        EXPECT_TRUE(FilesNamed(".new").empty()) << "the unfinished store is cleared away";
        if (HasFailure()) break;
    }
    // Guards against an empty success: if the counting layer were not in use, the first child
    // would finish at step 1 and the loop would end having tested nothing.
    EXPECT_GT(step, 5) << "the store was made in fewer steps than it takes";
}

TEST_F(PreferenceStoreTest, FlushedValuesComeBackAfterReopeningWithTheirKinds) {
    const std::string persian = "\u0641\u0627\u0631\u0633\u06cc";
    {
        const auto store = Open();
        store->SetInt("Coin", 1250);
        store->SetInt("Lowest", INT_MIN);
        store->SetInt("Highest", INT_MAX);
        store->SetString("CURRENT_LANGUAGE", persian);
        store->SetString("Empty", "");
        store->SetString("With'Quote", "a'b\"c; DROP TABLE preferences");
        store->SetInt("Gone", 5);
        ASSERT_TRUE(store->Flush());
        // The second flush has to carry a deletion and a change of kind for keys the file already
        // holds. "Coin" is set twice in between, and only the last text may remain.
        store->DeleteKey("Gone");
        store->SetString("Coin", "now text");
        store->SetString("Coin", "text again");
        ASSERT_TRUE(store->Flush());
    }
    const auto store = Open();
    EXPECT_EQ(store->GetString("Coin"), "text again");
    EXPECT_EQ(store->GetInt("Coin", -1), -1) << "a key holding text is no integer";
    EXPECT_EQ(store->GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(store->GetInt("Highest"), INT_MAX);
    EXPECT_EQ(store->GetString("Highest", "none"), "none") << "a key holding an integer is no text";
    EXPECT_EQ(store->GetString("CURRENT_LANGUAGE"), persian);
    // An empty text is a stored value, so it must win over the default given below.
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "default"), "");
    EXPECT_EQ(store->GetString("With'Quote"), "a'b\"c; DROP TABLE preferences");
    EXPECT_FALSE(store->HasKey("Gone"));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(PreferenceStoreTest, ChangesNotFlushedAreGoneAfterReopening) {
    {
        const auto store = Open();
        store->SetInt("Coin", 100);
        ASSERT_TRUE(store->Flush());
        store->SetInt("Coin", 900);
        store->SetInt("GoldBar", 3);
        store->DeleteKey("Coin");
        // Closing the store must not save by itself; the reopened one below still finds the 100
        // from the only flush.
        EXPECT_TRUE(store->HasUnflushedChanges());
    }  // closed without a flush, as a crash would leave it
    const auto store = Open();
    EXPECT_EQ(store->GetInt("Coin"), 100);
    EXPECT_FALSE(store->HasKey("GoldBar"));
}

TEST_F(PreferenceStoreTest, OneFlushWritesEveryChangeAndALaterFlushOnlyTheKeysThatChanged) {
    {
        const auto store = Open();
        for (int i = 0; i < 44; ++i) store->SetInt("Key" + std::to_string(i), i);
        ASSERT_TRUE(store->Flush());
        EXPECT_FALSE(store->HasUnflushedChanges());
    }
    // Every row the next saves write lands in a side table.
    RunSql(file,
           "CREATE TABLE writes(key); CREATE TRIGGER noted AFTER INSERT ON preferences "
           "BEGIN INSERT INTO writes VALUES(new.key); END;");
    {
        const auto store = Open();
        for (int i = 0; i < 44; ++i) EXPECT_EQ(store->GetInt("Key" + std::to_string(i), -1), i);
        // Sets all 44 keys again, but only Key7 gets a new value, 70 for 7. The other 43 receive
        // what they already hold and must not count as changes.
        for (int i = 0; i < 44; ++i) store->SetInt("Key" + std::to_string(i), i == 7 ? 70 : i);
        ASSERT_TRUE(store->Flush());
        store->SetInt("Key7", 70);
        EXPECT_FALSE(store->HasUnflushedChanges()) << "setting the value a key already holds changes nothing";
    }
    // The trigger notes each inserted row. Rewriting the other keys would add their names, and
    // saving Key7 twice would give "Key7,Key7".
    EXPECT_EQ(QueryText(file, "SELECT group_concat(key) FROM writes"), "Key7");
}

TEST_F(PreferenceStoreTest, AFlushRefusedByALockedFileKeepsItsChangesForTheNextFlush) {
    const auto store = Open();
    store->SetInt("Coin", 1);
    ASSERT_TRUE(store->Flush());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once and holds it, so the store's next flush finds the file busy.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("Coin", 2);
    store->SetInt("GoldBar", 1);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasUnflushedChanges());
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains(file.string()));
    // Releases the lock, after which the same store must be able to save without being told its
    // changes again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasUnflushedChanges());
    // Reads the file afresh, so both held-back changes are proven to be on disk and not just in
    // the first store.
    const auto reopened = std::make_unique<PreferenceStore>(log, file);
    EXPECT_EQ(reopened->GetInt("Coin"), 2);
    EXPECT_EQ(reopened->GetInt("GoldBar"), 1);
}

// A stored value the game cannot use, as another program or an older build
// could have left it under "LevelNumber"; the game asks for an integer, or
// for text.
struct UnusableValueCase {
    const char* name;
    // Pasted into the INSERT as SQL, so quotes decide the kind: 5 is an integer and '12' is a
    // text.
    const char* sqlValue;
    bool readAsText;
    // The wording the warning must use for the stored value.
    const char* holds;
};

class UnusablePreferenceValueTest : public PreferenceStoreTest,
                                    public ::testing::WithParamInterface<UnusableValueCase> {};

TEST_P(UnusablePreferenceValueTest, ReadsAsTheDefaultWithOneWarningNamingTheKeyAndWhatItHolds) {
    const UnusableValueCase& c = GetParam();
    // Makes the file with its table and closes it again at once, leaving it free for the second
    // connection.
    Open();
    // The sound row "Good" beside the bad one shows that one unusable value does not spoil the
    // rest of the store.
    RunSql(file, std::string("INSERT INTO preferences VALUES('LevelNumber', ") + c.sqlValue + "), ('Good', 4)");
    const auto store = Open();
    // The value is asked for twice, yet only one warning may follow, or a game reading it in every
    // frame would flood the log.
    for (int read = 0; read < 2; ++read) {
        if (c.readAsText)
            EXPECT_EQ(store->GetString("LevelNumber", "EN"), "EN");
        else
            EXPECT_EQ(store->GetInt("LevelNumber", 7), 7);
    }
    EXPECT_EQ(store->GetInt("Good"), 4);
    EXPECT_TRUE(store->OnDisk());
    EXPECT_EQ(log.ErrorCount(), 0u);
    std::vector<std::string> warnings;
    for (const Platform::LogLine& line : log.Lines())
        if (line.level == Platform::LogLevel::Warning) warnings.push_back(line.text);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"LevelNumber\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.holds), std::string::npos) << warnings[0];
}

// -2147483649 is one less than the lowest 32-bit integer, so it tests the edge of the range
// exactly. '12' looks like a number but is stored as text and must not be converted.
INSTANTIATE_TEST_SUITE_P(
    Values, UnusablePreferenceValueTest,
    ::testing::Values(
        UnusableValueCase{"IntegerAboveTheRange", "99999999999999", false,
                          "the integer 99999999999999, outside the range of a 32-bit integer"},
        UnusableValueCase{"IntegerBelowTheRange", "-2147483649", false,
                          "the integer -2147483649, outside the range of a 32-bit integer"},
        UnusableValueCase{"RealNumber", "2.5", false, "the real number 2.5"},
        UnusableValueCase{"BinaryData", "x'00ff'", false, "binary data of 2 bytes"},
        UnusableValueCase{"Null", "NULL", false, "no value (NULL)"},
        UnusableValueCase{"WordForAnInteger", "'three'", false, "the text \"three\" where an integer belongs"},
        UnusableValueCase{"DigitsStoredAsText", "'12'", false, "the text \"12\" where an integer belongs"},
        UnusableValueCase{"IntegerForText", "5", true, "the integer 5 where text belongs"}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound store the game may read but not write: the file itself read-only,
// or the folder it lies in. Either way it is read, never moved aside, and
// changes live in memory after one error saying they cannot be saved there.
struct ReadOnlyPlace {
    const char* name;
    // The last save still in the journal beside the file, as a crash leaves it.
    bool lastSaveInJournal;
    // Called after the change of user, as the owner of the files, so the rights it takes away
    // really bind the checks that follow.
    std::function<void(const fs::path& file)> protect;
    const char* folderName = "save";
};

// Writes through a second connection that leaves its journal unfolded.
void SaveIntoTheJournal(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The last connection to close normally folds the journal into the file and deletes it. This
    // setting turns that off, leaving the change in the "-wal" file only.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(fs::path(file.string() + "-wal")));
}

class ReadOnlyPreferenceFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<ReadOnlyPlace> {};

TEST_P(ReadOnlyPreferenceFileTest, IsReadAndKeptInMemoryAfterOneErrorAndNeverMovedAside) {
    // Must be set before the first Open(), which takes its path from this member.
    file = folder / GetParam().folderName / "preferences.sqlite";
    {
        const auto store = Open();
        // In the journal case the file itself says 100 and only the journal says 300. Reading 300
        // later therefore proves that the journal was taken into account.
        store->SetInt("Coin", GetParam().lastSaveInJournal ? 100 : 300);
        store->SetString("CURRENT_LANGUAGE", "FA");
        ASSERT_TRUE(store->Flush());
    }
    if (GetParam().lastSaveInJournal) SaveIntoTheJournal(file, "UPDATE preferences SET value = 300 WHERE key = 'Coin'");
    // Taken after the journal was written and before any protection, as the state the file must
    // still have at the end.
    const std::string original = ReadBytes(file);
    AsOrdinaryUser([&] {
        GetParam().protect(file);
        const auto store = Open();
        EXPECT_EQ(store->GetInt("Coin"), 300);
        EXPECT_EQ(store->GetString("CURRENT_LANGUAGE"), "FA");
        EXPECT_FALSE(store->OnDisk());
        EXPECT_TRUE(store->SetAsideFile().empty()) << "a sound store is never moved aside";
        EXPECT_TRUE(FilesNamed(".damaged-").empty());
        store->SetInt("Coin", 400);
        // A flush reports success here although nothing reaches the disk: once the store has gone
        // over to memory, there is no file to fail on, and the one error was logged at opening.
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(store->GetInt("Coin"), 400);
        ASSERT_EQ(log.ErrorCount(), 1u);
        const std::string& line = log.Lines().back().text;
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find("cannot be saved there"), std::string::npos) << line;
        // A missing permission must not be reported in the words used for a damaged file.
        EXPECT_EQ(line.find("not a readable store"), std::string::npos) << line;
    });
    EXPECT_EQ(ReadBytes(file), original) << "the file is left exactly as it was";
}

void MakeFileReadOnly(const fs::path& file) { chmod(file.c_str(), 0400); }
// With 0500 the folder can be listed and entered, but nothing in it can be created, renamed or
// deleted, which also rules out new journal files.
void MakeFolderReadOnly(const fs::path& file) { chmod(file.parent_path().c_str(), 0500); }
void MakeFileAndFolderReadOnly(const fs::path& file) {
    MakeFileReadOnly(file);
    MakeFolderReadOnly(file);
}
// The journal and its shared memory stay beside the file, readable but not writable, so the last
// save can still be read without creating anything.
void MakeStoreWithJournalReadOnly(const fs::path& file) {
    for (const char* suffix : {"-wal", "-shm"}) chmod((file.string() + suffix).c_str(), 0400);
    MakeFileAndFolderReadOnly(file);
}

// The awkward folder name holds %, # and ?, which have a meaning of their own in SQLite's URI file
// names. A path put into such a name without escaping would lead to a different file.
INSTANTIATE_TEST_SUITE_P(
    Places, ReadOnlyPreferenceFileTest,
    ::testing::Values(ReadOnlyPlace{"ReadOnlyFile", false, MakeFileReadOnly},
                      ReadOnlyPlace{"ReadOnlyFolder", false, MakeFolderReadOnly},
                      ReadOnlyPlace{"ReadOnlyFileAndFolder", false, MakeFileAndFolderReadOnly},
                      ReadOnlyPlace{"ReadOnlyFolderWithTheLastSaveInItsJournal", true, MakeStoreWithJournalReadOnly},
                      ReadOnlyPlace{"ReadOnlyFolderWithAnAwkwardName", false, MakeFolderReadOnly, "save 100% #1?x=2"}),
    [](const auto& info) { return std::string(info.param.name); });

// A store the game may not read as it lies: never taken for damage, never
// moved aside, never read in part. The game starts from defaults in memory.
struct UnreadablePlace {
    const char* name;
    // Made as the superuser, once the store holds Coin 100 ...
    std::function<void(const fs::path& file)> prepare;
    // ... and protected as the player.
    std::function<void(const fs::path& file)> protect;
};

void NoPreparation(const fs::path&) {}
// Without any rights even the owner cannot open the file; only the superuser could, which is why
// the checks run as an ordinary user.
void MakeFileUnreadable(const fs::path& file) { chmod(file.c_str(), 0); }
// The journal holds the last save; without its shared memory beside it, and
// no right to make one, the file alone is an older, perhaps half-folded state.
void LeaveTheLastSaveInAJournalAlone(const fs::path& file) {
    // The file still says 100 and the journal 300. The test accepts neither value, only the
    // default.
    SaveIntoTheJournal(file, "UPDATE preferences SET value = 300 WHERE key = 'Coin'");
    fs::remove(file.string() + "-shm");
}
void MakeStoreAndJournalReadOnly(const fs::path& file) {
    chmod((file.string() + "-wal").c_str(), 0400);
    MakeFileAndFolderReadOnly(file);
}

class UnreadablePreferenceFileTest : public PreferenceStoreTest,
                                     public ::testing::WithParamInterface<UnreadablePlace> {};

TEST_P(UnreadablePreferenceFileTest, IsLeftUntouchedAndPreferencesStartFromDefaultsInMemory) {
    {
        const auto store = Open();
        store->SetInt("Coin", 100);
        ASSERT_TRUE(store->Flush());
    }
    GetParam().prepare(file);
    // Read after the preparation but before the protection, which may take away the right to read
    // it.
    const std::string original = ReadBytes(file);
    AsOrdinaryUser([&] {
        GetParam().protect(file);
        const auto store = Open();
        EXPECT_FALSE(store->OnDisk());
        EXPECT_TRUE(store->SetAsideFile().empty()) << "a permission is no damage";
        EXPECT_TRUE(FilesNamed(".damaged-").empty());
        // The default -1 differs from both the 100 in the file and the 300 in the journal, so a
        // partial read would show.
        EXPECT_EQ(store->GetInt("Coin", -1), -1);
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_TRUE(log.Contains(file.string()));
    });
    // Gives back the right to read, so the comparison also works when the tests run as an ordinary
    // user.
    chmod(file.c_str(), 0600);
    EXPECT_EQ(ReadBytes(file), original);
}

INSTANTIATE_TEST_SUITE_P(Places, UnreadablePreferenceFileTest,
                         ::testing::Values(UnreadablePlace{"UnreadableFile", NoPreparation, MakeFileUnreadable},
                                           UnreadablePlace{"ReadOnlyFolderWithAJournalAlone",
                                                           LeaveTheLastSaveInAJournalAlone,
                                                           MakeStoreAndJournalReadOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a damaged store can look like, each made at the store's path before it opens.
struct DamagedFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void MakeRandomBytes(const fs::path& file) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string bytes(8192, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    WriteBytes(file, bytes);
}

void MakeTextFile(const fs::path& file) { WriteBytes(file, "Coin=5000\nLevelNumber=12\n"); }

// A perfectly sound database, but without a preferences table: it belongs to something else and
// must be kept.
void MakeOtherSchema(const fs::path& file) {
    RunSql(file, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 10);");
}

// The table holds a usable Coin, but the version is 9 where a new store has 1. The test expects
// Coin to be absent afterwards, so the version alone must be enough to refuse the file.
void MakeOtherSchemaVersion(const fs::path& file) {
    RunSql(file,
           "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
           "INSERT INTO preferences VALUES('Coin', 5); PRAGMA user_version = 9;");
}

// A store with a journal that was never folded back: the journal must travel with it.
void MakeOtherSchemaWithJournal(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Set before anything is written, so closing this connection leaves the "-wal" file in place
    // for the test to follow.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE notes(text); INSERT INTO notes VALUES('kept');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(fs::path(file.string() + "-wal")));
}

void MakeTruncatedStore(const fs::path& file) {
    {
        Log quiet;
        quiet.SetEcho(false);
        PreferenceStore store(quiet, file);
        // 400 texts of 200 characters come to 80,000 bytes, far more than the 16,384 checked
        // below, so the cut removes real pages of data.
        for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(200, 'a' + i % 26));
        ASSERT_TRUE(store.Flush());
    }
    // The store was closed at the end of the block above, so this is the size of the finished
    // file.
    const auto size = fs::file_size(file);
    ASSERT_GT(size, 16384u);
    // The first half stays, including the header, so the file still looks like a database at its
    // start.
    fs::resize_file(file, size / 2);
}

// A store whose one key was changed so that it sorts out of the table's
// order: every row reads, but a save would go in beside the old row.
void MakeKeyOutOfOrder(const fs::path& file) {
    // Uses a stored sample, because SQL statements would always put the key in its right place.
    fs::copy_file(fs::path(BRINDLE_SOURCE_DIR) / "fuzz/regressions/preferences/key_out_of_order_loses_the_save.sqlite",
                  file, fs::copy_options::overwrite_existing);
}

class DamagedPreferenceFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedPreferenceFileTest, IsMovedAsideIntactWithOneErrorAndAFreshStoreTakesItsPlace) {
    fs::create_directories(file.parent_path());
    GetParam().make(file);
    const fs::path journal = file.string() + "-wal";
    const bool hadJournal = fs::exists(journal);
    // The contents are kept before the store opens, since afterwards the same path holds the fresh
    // store.
    const std::string original = ReadBytes(file);
    const std::string originalJournal = hadJournal ? ReadBytes(journal) : "";

    const auto store = Open();

    EXPECT_FALSE(store->HasKey("Coin"));
    EXPECT_TRUE(store->OnDisk());
    const fs::path aside = store->SetAsideFile();
    ASSERT_FALSE(aside.empty());
    EXPECT_NE(aside.filename().string().find("preferences.sqlite.damaged-"), std::string::npos) << aside;
    EXPECT_EQ(aside.parent_path(), file.parent_path());
    EXPECT_EQ(ReadBytes(aside), original) << "the damaged file is kept exactly as it was";
    if (hadJournal) {
        // The rows of such a file may lie only in its journal, so the journal must be renamed
        // along with it, byte for byte.
        EXPECT_EQ(ReadBytes(aside.string() + "-wal"), originalJournal);
    }
    ASSERT_EQ(log.ErrorCount(), 1u);
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find("[Preferences]"), std::string::npos) << line;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    // The one line names both the old path and the new one, so a player can find the file that was
    // put aside.
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;

    store->SetInt("Coin", 42);
    EXPECT_TRUE(store->Flush());
    const auto reopened = std::make_unique<PreferenceStore>(log, file);
    EXPECT_EQ(reopened->GetInt("Coin"), 42);
    // Still the error from the first opening: the fresh store must open again without a complaint.
    EXPECT_EQ(log.ErrorCount(), 1u);
    for (const fs::path& kept : FilesNamed(".damaged-"))
        EXPECT_TRUE(kept == aside || kept.string() == aside.string() + "-wal" ||
                    kept.string() == aside.string() + "-shm")
            << "only the damaged file and its journal are kept aside, found " << kept;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPreferenceFileTest,
                         ::testing::Values(DamagedFile{"RandomBytes", MakeRandomBytes},
                                           DamagedFile{"TextFile", MakeTextFile},
                                           DamagedFile{"OtherSchema", MakeOtherSchema},
                                           DamagedFile{"OtherSchemaVersion", MakeOtherSchemaVersion},
                                           DamagedFile{"OtherSchemaWithJournal", MakeOtherSchemaWithJournal},
                                           DamagedFile{"TruncatedStore", MakeTruncatedStore},
                                           DamagedFile{"KeyOutOfOrder", MakeKeyOutOfOrder}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two openings follow directly on each other, so a name made from the time alone could come
// out the same and the second file would replace the first.
TEST_F(PreferenceStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
    fs::create_directories(file.parent_path());
    MakeTextFile(file);
    const fs::path first = Open()->SetAsideFile();
    MakeRandomBytes(file);
    const fs::path second = Open()->SetAsideFile();
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadBytes(first), "Coin=5000\nLevelNumber=12\n");
    EXPECT_EQ(FilesNamed(".damaged-").size(), 2u);
}

// Where no file can be made, the game still runs, with its progress in memory.
struct UnwritablePlace {
    const char* name;
    // Returns the path the store is to use, after making it impossible to create a file there.
    std::function<fs::path(const fs::path& folder)> prepare;
};

class UnwritablePreferenceFileTest : public PreferenceStoreTest,
                                     public ::testing::WithParamInterface<UnwritablePlace> {};

TEST_P(UnwritablePreferenceFileTest, KeepsPreferencesInMemoryAfterOneError) {
    AsOrdinaryUser([&] {
        // When the tests run as root, this assignment happens in the child and the parent's member
        // keeps its old value, so every check that uses the path stands inside the lambda.
        file = GetParam().prepare(folder);
        PreferenceStore store(log, file);
        store.SetInt("Coin", 30);
        // Changes kept in memory count as flushed, so the game need not treat this place
        // differently.
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.GetInt("Coin"), 30);
        EXPECT_FALSE(store.OnDisk());
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_TRUE(log.Contains("[Preferences]"));
        EXPECT_FALSE(fs::exists(file));
    });
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritablePreferenceFileTest,
                         ::testing::Values(UnwritablePlace{"BelowARegularFile",
                                                           [](const fs::path& folder) {
                                                               // A regular file stands where a folder would be
                                                               // needed, so neither the folder nor the store can be
                                                               // made.
                                                               WriteBytes(folder / "plain", "not a folder");
                                                               return folder / "plain" / "preferences.sqlite";
                                                           }},
                                           UnwritablePlace{"ReadOnlyFolder",
                                                           [](const fs::path& folder) {
                                                               // Here the store would lie directly in the test
                                                               // folder. The fixture's destructor gives the folder
                                                               // its rights back before removing it.
                                                               chmod(folder.c_str(), 0500);
                                                               return folder / "preferences.sqlite";
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
