#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "engine/PlayerPrefs.h"
#include "support/HeadlessTest.h"

// The data directory read-only or the disk full: the game starts on the settings it can read, every save
// fails with a logged error naming the store, the game keeps running, and what was saved before stays.
//
// Root ignores permission bits, so when the tests run as root the game runs as "nobody" (uid 65534) on a
// directory and file made read-only; a full disk is a file size limit (RLIMIT_FSIZE) on the game's process.
// Both work unprivileged and in containers, with no mount or file attribute.
namespace
{
namespace fs = std::filesystem;
using Engine::PlayerPrefs;

constexpr uid_t Nobody = 65534;

// How the store is made unwritable after it was saved: the game's run options, and what must stay open
// while it runs.
struct Locked
{
    Reliability::GameOptions options;
    std::shared_ptr<sqlite3> held;
};

struct Lock
{
    const char* name;
    std::function<Locked(const fs::path& data)> apply;
    std::function<void(const fs::path& data)> undo;
    const char* saveError;  // what the failed saves report, besides the file
};

const Lock Locks[] = {
    {"ReadOnlyDirectory",
     [](const fs::path& data)
     {
         fs::permissions(data / "settings.db",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
         Locked locked;
         if (geteuid() == 0)
         {
             // The player's own store, made read-only: a store of another user is refused outright.
             for (const fs::path& file : {data, data / "settings.db"})
                 if (chown(file.c_str(), Nobody, Nobody) != 0) ADD_FAILURE() << "chown " << file;
             locked.options.asUser = Nobody;
         }
         return locked;
     },
     [](const fs::path& data)
     {
         if (geteuid() == 0)
             for (const fs::path& file : {data, data / "settings.db"})
                 if (chown(file.c_str(), 0, 0) != 0) ADD_FAILURE() << "chown " << file;
         fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
         fs::permissions(data / "settings.db", fs::perms::owner_write, fs::perm_options::add);
     },
     "readonly"},
    // The game may write no file beyond 4 KB, less than one page of the store's log: every commit fails as
    // on a full disk. A connection kept open meanwhile holds the log's index (32 KB, made before the limit).
    {"FullDisk",
     [](const fs::path& data)
     {
         Locked locked;
         sqlite3* db = nullptr;
         sqlite3_open_v2((data / "settings.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
         sqlite3_exec(db, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
         locked.held = std::shared_ptr<sqlite3>(db, sqlite3_close);
         locked.options.fileSizeLimit = 4096;
         return locked;
     },
     [](const fs::path&) {},
     "disk I/O error"},  // EFBIG; a full disk (ENOSPC) reads "database or disk is full"
};

// Test names and failure messages show the case by name.
void PrintTo(const Lock& value, std::ostream* out)
{
    *out << value.name;
}

class UnwritableStoreTest : public HeadlessTest, public ::testing::WithParamInterface<Lock>
{
};

TEST_P(UnwritableStoreTest, SavesFailWithAnErrorAndTheGameKeepsRunningOnWhatWasSaved)
{
    const Lock& lock = GetParam();
    PlayerPrefs::Close();
    // The game may run as another user: the way down to its files must be open to it.
    fs::permissions(dataDirectory(), fs::perms::all);
    const fs::path data = dataDirectory() / "data";

    ASSERT_TRUE(PlayerPrefs::Open(data));
    PlayerPrefs::SetString("HighScore", R"({"HighScore":1250})");
    PlayerPrefs::SetInt("TOS_AND_PP_1_ACCEPTED", 1);
    PlayerPrefs::SetString("reliability.sentinel", "saved before");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();  // checkpointed: the log is gone, everything is in settings.db
    ASSERT_FALSE(fs::exists(data / "settings.db-wal"));
    const auto before = Reliability::StoredRows(data);

    Locked locked = lock.apply(data);
    const auto run = Reliability::RunGame(data, locked.options);
    locked.held.reset();
    lock.undo(data);

    ASSERT_TRUE(run.ExitedCleanly()) << "status " << run.status << "\n" << run.output;
    EXPECT_NE(run.lastTrace.find("\"frame\":600,"), std::string::npos) << "the game stopped early";
    const std::string file = (data / "settings.db").string();
    EXPECT_NE(run.output.find("PlayerPrefs: " + file + ": cannot save"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(lock.saveError), std::string::npos) << run.output;
    // The legal terms were accepted before: read from the store, so not asked again.
    EXPECT_EQ(run.output.find("Legal Terms shown"), std::string::npos) << "the stored consent was not read";

    const auto after = Reliability::StoredRows(data);
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [key, value] : before)
    {
        ASSERT_TRUE(after.count(key)) << key << " was lost";
        EXPECT_TRUE(after.at(key) == value) << key << ": " << Reliability::Describe(value) << " became "
                                            << Reliability::Describe(after.at(key));
    }
    // Writable again, the store works as before.
    ASSERT_TRUE(PlayerPrefs::Open(data));
    EXPECT_EQ(PlayerPrefs::GetString("reliability.sentinel"), "saved before");
    PlayerPrefs::SetInt("after", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

INSTANTIATE_TEST_SUITE_P(Lock, UnwritableStoreTest, ::testing::ValuesIn(Locks),
                         [](const auto& info) { return std::string(info.param.name); });
// An output that cannot be written whole is a failed run that names the file, not an empty file and exit 0.
TEST(FullDiskOutput, AScreenshotThatCannotBeWrittenWholeFailsTheRunAndIsRemoved)
{
    const fs::path folder = fs::temp_directory_path() / ("kk-full-disk-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path picture = folder / "shot.png";
    Reliability::GameOptions options;
    options.frames = 5;
    // Less than the picture (80 KB), more than the settings (a 32 KB log index, a few pages of log).
    options.fileSizeLimit = 48 << 10;
    options.extraArguments = {"--screenshot", picture.string()};
    const auto run = Reliability::RunGame(folder / "data", options);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << "status " << run.status << "\n"
                                                                       << run.output;
    EXPECT_NE(run.output.find("cannot write the screenshot " + picture.string()), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(picture)) << "a cut-off picture was left";
    fs::remove_all(folder);
}
}  // namespace
