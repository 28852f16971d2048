/*
 * Checks the settings store against its SQLite file: what a save makes durable, what is lost
 * without one, and what happens when the file is locked, holds bad rows or is no database. The
 * tests go through one in-memory view behind static calls, and call Open again to replace that
 * view with what the file holds. Two helpers reach past the view: InChild writes from a process
 * that then dies, and RawExec writes through a separate connection.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "support/HeadlessTest.h"

namespace
{
using Engine::PlayerPrefs;

class PlayerPrefsTest : public HeadlessTest
{
protected:
    // Runs body in a child process that then dies the given way, and waits for it. The parent's store is
    // closed meanwhile so the child has the file to itself, and reopened after.
    enum class Death
    {
        Exit,
        Kill
    };

    // Returns void because the ASSERT macros return from the function they stand in; a failed one
    // ends this helper, while the calling test goes on.
    void InChild(Death death, const std::function<void()>& body)
    {
        // Closing comes before the fork because an SQLite connection must not be carried into a
        // child process.
        PlayerPrefs::Close();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            PlayerPrefs::Open(dataDirectory());
            body();
            // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to save.
            if (death == Death::Kill) raise(SIGKILL);
            // Skips exit handlers and static destructors, and keeps the child from returning into
            // the test runner and running the remaining tests a second time.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // The reopened view is read from the file, so what the caller checks next is what the
        // child left on disk.
        ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    }

    // Changes the file without PlayerPrefs knowing, so an open view goes stale. The prefs table
    // must already exist.
    void RawExec(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dataDirectory() / "settings.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveAKilledProcess)
{
    InChild(Death::Kill,
            []
            {
                PlayerPrefs::SetInt("best", 42);
                PlayerPrefs::SetFloat("volume", 0.25f);
                PlayerPrefs::SetString("name", "Ivo");
                PlayerPrefs::Save();
            });
    EXPECT_EQ(PlayerPrefs::GetInt("best"), 42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ivo");
}

// Both kinds of pending change are tried after a save: a new key and a deletion. Neither reaches
// the file, so "saved" still reads 1.
TEST_F(PlayerPrefsTest, ValuesOnlySetAreLostWithTheProcess)
{
    InChild(Death::Kill,
            []
            {
                PlayerPrefs::SetInt("saved", 1);
                PlayerPrefs::Save();
                PlayerPrefs::SetInt("unsaved", 2);
                PlayerPrefs::DeleteKey("saved");
            });
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    // An orderly _exit does not save either.
    InChild(Death::Exit, [] { PlayerPrefs::SetInt("unsaved", 3); });
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("a");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Without this reopen the checks would only see the in-memory view, where "a" is gone whether
    // or not the deletion was saved.
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// No Save is called here. The hook's value is found afterwards only if Shutdown destroys the
// objects first and writes the settings after that.
TEST_F(PlayerPrefsTest, ShutdownSavesAfterTheLastHooks)
{
    struct WritesOnDestroy : Engine::Component
    {
        void OnDestroy() override { PlayerPrefs::SetInt("fromHook", 1); }
    };
    Engine::GameObject::Create("writer")->AddComponent<WritesOnDestroy>();
    PlayerPrefs::SetString("k", "v");
    runtime().Shutdown();
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
    EXPECT_EQ(PlayerPrefs::GetInt("fromHook"), 1);
}

// Values are not converted between kinds: the string "12" does not read as the integer 12, nor
// 1.5f as 1. The defaults differ from such conversions, so one would show.
TEST_F(PlayerPrefsTest, ReadingAnotherKindGivesTheDefault)
{
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "12");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
    PlayerPrefs::SetFloat("i", 2.0f);  // a key changes kind when set with another one
    EXPECT_EQ(PlayerPrefs::GetFloat("i"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
}

// The quote and bracket would end a literal if the text were pasted into a statement. Reading back
// "other" shows that the table and its rows are still there.
TEST_F(PlayerPrefsTest, KeysAndValuesAreDataNotSql)
{
    const std::string key = "a'); DROP TABLE prefs;--";
    const std::string value = "x'); DELETE FROM prefs;--";
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::SetInt("other", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_EQ(PlayerPrefs::GetString(key), value);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 5);
}

TEST_F(PlayerPrefsTest, ASaveWritesOnlyTheKeysItChanged)
{
    PlayerPrefs::SetInt("mine", 1);
    PlayerPrefs::SetInt("shared", 1);
    PlayerPrefs::SetInt("gone", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Another writer saves meanwhile, under keys this view holds stale or does not hold at all.
    RawExec("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('theirs', 0, 7), ('shared', 0, 9)");
    // The view now holds shared = 1 while the file has 9, and it has no "theirs". Writing the
    // whole view back would undo the other writer's changes.
    PlayerPrefs::SetInt("mine", 2);
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_EQ(PlayerPrefs::GetInt("mine"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("theirs"), 7) << "a key this process never set was lost";
    EXPECT_EQ(PlayerPrefs::GetInt("shared"), 9) << "an unchanged key was written back stale";
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    // A key deleted and set again is written; DeleteAll takes every row, the other writer's too.
    PlayerPrefs::DeleteKey("mine");
    // Setting the key again must cancel its pending deletion, or the save would drop the new
    // value.
    PlayerPrefs::SetInt("mine", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_EQ(PlayerPrefs::GetInt("mine"), 3);
    PlayerPrefs::DeleteAll();
    // Set after DeleteAll but before the save, so the rows have to be cleared before this one is
    // written.
    PlayerPrefs::SetInt("fresh", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_FALSE(PlayerPrefs::HasKey("theirs"));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, FailedSaveIsReportedAndLosesNothing)
{
    PlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Another writer holds the file: the save cannot happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dataDirectory() / "settings.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing a row, and holds it until the
    // ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::SetInt("kept", 2);
    PlayerPrefs::SetInt("new", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "settings.db"));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 2) << "the in-memory view stays";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The file still holds the last good save.
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    // Reads 1 and not 2, because reopening dropped the unsaved view.
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("new"));
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheViewForALaterSave)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dataDirectory() / "settings.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::SetInt("late", 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set between the two saves, so the failed one must have left "late" marked as
    // still to be written.
    EXPECT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_EQ(PlayerPrefs::GetInt("late"), 4);
}

// Kind 0 is an integer. "wrong" holds text under that kind, "unknown" has a kind the store does
// not know, and "huge" exceeds the 32-bit limit of 2147483647. That makes three errors, and "good"
// still loads.
TEST_F(PlayerPrefsTest, BadRowsAreSkippedWithAnError)
{
    // Rows are checked when the store opens, so they are put in while it is closed.
    PlayerPrefs::Close();
    RawExec(
        "INSERT INTO prefs(key, kind, value) VALUES('good', 0, 5), ('wrong', 0, 'text'), "
        "('unknown', 7, 1), ('huge', 0, 9999999999)");
    ASSERT_TRUE(PlayerPrefs::Open(dataDirectory()));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("wrong"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unknown"));
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log().Contains("prefs[\"wrong\"]"));
}

TEST_F(PlayerPrefsTest, SavingWithoutAStoreFails)
{
    PlayerPrefs::Close();
    // Setting a value needs no open store; only the save reports the lack of one.
    PlayerPrefs::SetInt("x", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "no settings file is open"));
}

// A file that is not a database is moved aside (the player's data is never deleted) and the game starts
// with fresh settings that save.
TEST_F(PlayerPrefsTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreOpens)
{
    PlayerPrefs::Close();
    const auto dir = dataDirectory() / "corrupt";
    std::filesystem::create_directories(dir);
    {
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before Open reads it.
        std::ofstream(dir / "settings.db") << "this is not a database, just some text that is long enough";
    }
    EXPECT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "settings.db"));
    PlayerPrefs::SetInt("k", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        keptAside |= entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0;
    EXPECT_TRUE(keptAside);
}
}  // namespace
