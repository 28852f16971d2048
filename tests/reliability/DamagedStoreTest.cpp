#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "support/HeadlessTest.h"

namespace
{
namespace fs = std::filesystem;
using Engine::PlayerPrefs;

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(std::size_t n)
{
    std::mt19937 random(7);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

// A sound store of several pages (long texts), checkpointed into the main file and closed.
void WriteSoundStore(const fs::path& directory)
{
    ASSERT_TRUE(PlayerPrefs::Open(directory));
    for (int i = 0; i < 40; ++i)
        PlayerPrefs::SetString("old." + std::to_string(i), std::string(500, 'a' + i % 26));
    PlayerPrefs::SetInt("HighScoreOld", 7);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
}

// Saves in a child process that is then killed: the commit stays in the write-ahead log, not yet in the
// main file, as after a phone killed the game.
void SaveAndDie(const fs::path& directory)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        PlayerPrefs::Open(directory);
        PlayerPrefs::SetInt("HighScoreOld", 7);
        PlayerPrefs::Save();
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

void MakeDatabase(const fs::path& directory, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((directory / "settings.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> DamagedFiles(const fs::path& directory)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0)
            found.push_back(entry.path());
    return found;
}

struct DamageCase
{
    const char* name;
    std::function<void(const fs::path& directory)> make;
    bool movedAside;      // the file is taken for damaged and kept under a new name
    bool oldValuesKept;   // what was saved before is still read
    int filesMovedAside;  // the store and the log and log index that opening a store in WAL mode makes
};

// Test names and failure messages show the case by name.
void PrintTo(const DamageCase& value, std::ostream* out)
{
    *out << value.name;
}

class DamagedStoreTest : public HeadlessTest, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(DamagedStoreTest, OpensWithFreshSettingsAndKeepsTheDamagedFileAside)
{
    const DamageCase& damage = GetParam();
    PlayerPrefs::Close();
    const fs::path directory = dataDirectory() / "store";
    fs::create_directories(directory);
    damage.make(directory);
    const fs::path file = directory / "settings.db";
    const std::uintmax_t sizeBefore = fs::exists(file) ? fs::file_size(file) : 0;
    const fs::path wal = directory / "settings.db-wal";
    const std::uintmax_t walBefore = fs::exists(wal) ? fs::file_size(wal) : 0;

    ASSERT_TRUE(PlayerPrefs::Open(directory)) << "the game must start on fresh settings";
    const auto aside = DamagedFiles(directory);
    EXPECT_EQ(aside.size(), static_cast<std::size_t>(damage.filesMovedAside));
    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreOld", -1), damage.oldValuesKept ? 7 : -1);
    if (damage.movedAside)
    {
        ASSERT_FALSE(aside.empty());
        fs::path moved = aside.front();
        for (const auto& path : aside)
            if (path.string().size() < moved.string().size()) moved = path;  // the store; its logs add "-wal"
        EXPECT_EQ(fs::file_size(moved), sizeBefore) << "moved, not rewritten";
        if (walBefore > 0)
        {
            EXPECT_EQ(fs::file_size(moved.string() + "-wal"), walBefore) << "its log goes with it";
        }
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, file.string()));
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, moved.string()))
            << "the message names the new file";
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "fresh settings"));
    }
    else
    {
        EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
    }

    // The store in place works: a save lands and is read back.
    PlayerPrefs::SetInt("after", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(directory));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreOld", -1), damage.oldValuesKept ? 7 : -1);
    EXPECT_EQ(DamagedFiles(directory).size(), aside.size()) << "a second open finds nothing to move";
}

const DamageCase Cases[] = {
    {"GarbageBytes", [](const fs::path& d) { WriteBytes(d / "settings.db", RandomBytes(8192)); }, true, false,
     1},
    {"ShortText", [](const fs::path& d) { WriteBytes(d / "settings.db", "not a database"); }, true, false, 1},
    {"HeaderOnly",
     [](const fs::path& d)
     {
         WriteSoundStore(d);
         fs::resize_file(d / "settings.db", 100);
     },
     true, false, 3},
    {"TruncatedToHalf",
     [](const fs::path& d)
     {
         WriteSoundStore(d);
         fs::resize_file(d / "settings.db", fs::file_size(d / "settings.db") / 2);
     },
     true, false, 3},
    {"PagesOverwritten",
     [](const fs::path& d)
     {
         WriteSoundStore(d);
         std::fstream f(d / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(4096 + 200);
         const std::string junk = RandomBytes(6000);
         f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
     },
     true, false, 3},
    {"GarbageWithAGarbageLog",
     [](const fs::path& d)
     {
         WriteBytes(d / "settings.db", RandomBytes(4096));
         WriteBytes(d / "settings.db-wal", RandomBytes(9000));
     },
     true, false, 3},  // the store, its log and the log's index
    // The log of the last save holds every page of the store, so SQLite reads the saves from it even with
    // the main file overwritten; the next checkpoint rewrites the main file.
    {"OverwrittenFileWhoseLogHoldsEveryPage",
     [](const fs::path& d)
     {
         SaveAndDie(d);
         WriteBytes(d / "settings.db", RandomBytes(4096));
     },
     false, true, 0},
    // SQLite takes an empty file for an empty database: nothing to recover, nothing to move.
    {"ZeroLength", [](const fs::path& d) { WriteBytes(d / "settings.db", ""); }, false, false, 0},
    // A healthy store whose last save is still only in its log: the log is the store, never removed.
    {"SoundWithUncheckpointedLog", [](const fs::path& d) { SaveAndDie(d); }, false, true, 0},
    {"Sound", [](const fs::path& d) { WriteSoundStore(d); }, false, true, 0},
    // Sound databases of another layout: every read and write of the settings would fail on them.
    {"PrefsTableOfAnotherLayout",
     [](const fs::path& d) { MakeDatabase(d, "CREATE TABLE prefs(x); INSERT INTO prefs VALUES(1)"); }, true,
     false, 1},
    {"DatabaseOfAnotherProgram",
     [](const fs::path& d) { MakeDatabase(d, "CREATE TABLE notes(title, body)"); }, true, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedStoreTest, TheLogOfASoundStoreIsKeptWhileItOpens)
{
    PlayerPrefs::Close();
    const fs::path directory = dataDirectory() / "store";
    SaveAndDie(directory);
    ASSERT_TRUE(fs::exists(directory / "settings.db-wal"));
    ASSERT_GT(fs::file_size(directory / "settings.db-wal"), 0u)
        << "the fixture must leave the save in the log";
    ASSERT_TRUE(PlayerPrefs::Open(directory));
    EXPECT_TRUE(fs::exists(directory / "settings.db-wal"));
    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreOld"), 7);
}
// A link in the place of the store or of its log is moved aside like a damaged file and never followed:
// followed, it would lead the store's writes, and the journal files SQLite makes beside the store's real
// name, wherever it points.
TEST_F(DamagedStoreTest, ALinkInTheStoresPlaceIsMovedAsideAndNotFollowed)
{
    struct LinkCase
    {
        const char* name;
        const char* linkName;  // in the data directory
        bool targetExists;
    };
    const LinkCase cases[] = {
        {"StoreLinkedToAFile", "settings.db", true},
        {"DanglingStoreLink", "settings.db", false},
        {"LogLinkedToAFile", "settings.db-wal", true},
    };
    PlayerPrefs::Close();
    for (const LinkCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path directory = dataDirectory() / c.name / "store";
        const fs::path elsewhere = dataDirectory() / c.name / "elsewhere";
        fs::create_directories(directory);
        fs::create_directories(elsewhere);
        const fs::path target = elsewhere / "precious";
        if (c.targetExists) WriteBytes(target, "not the game's");
        fs::create_symlink(target, directory / c.linkName);

        ASSERT_TRUE(PlayerPrefs::Open(directory));
        PlayerPrefs::SetInt("after", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();

        std::vector<fs::path> inElsewhere;
        for (const auto& entry : fs::directory_iterator(elsewhere)) inElsewhere.push_back(entry.path());
        EXPECT_EQ(inElsewhere, c.targetExists ? std::vector<fs::path>{target} : std::vector<fs::path>{})
            << "the store wrote beside the link's target";
        if (c.targetExists)
        {
            std::ifstream in(target, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
        }
        EXPECT_FALSE(fs::is_symlink(directory / c.linkName)) << "the link is still in the store's place";
        bool linkAside = false;
        for (const auto& entry : fs::directory_iterator(directory))
            if (fs::is_symlink(entry.symlink_status()) &&
                entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0)
                linkAside = true;
        EXPECT_TRUE(linkAside) << "the link was not kept aside";
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "fresh settings"));
        ASSERT_TRUE(PlayerPrefs::Open(directory));
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
        PlayerPrefs::Close();
    }
}
}  // namespace
