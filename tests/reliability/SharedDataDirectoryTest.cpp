#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "engine/DataDirectoryLock.h"
#include "engine/PlayerPrefs.h"
#include "support/HeadlessTest.h"

// A data directory that another run, another user or something other than the game's own files stands in:
// the run says what is wrong and stops before it writes there, instead of losing or spoiling saves.
namespace
{
namespace fs = std::filesystem;
using Engine::PlayerPrefs;

constexpr uid_t Nobody = 65534;

class SharedDataDirectoryTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        PlayerPrefs::Close();
        // The game may run as another user: the way down to its files must be open to it.
        fs::permissions(dataDirectory(), fs::perms::all);
        data = dataDirectory() / "data";
        fs::create_directories(data);
    }

    static bool Exited(const Reliability::GameRun& run, int code)
    {
        return WIFEXITED(run.status) && WEXITSTATUS(run.status) == code;
    }

    fs::path data;
};

TEST_F(SharedDataDirectoryTest, ASecondRunOnADirectoryInUseSaysSoAndStops)
{
    ASSERT_TRUE(PlayerPrefs::Open(data));
    PlayerPrefs::SetInt("first", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // This process is the first run.
    Engine::DataDirectoryLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(data, error)) << error;

    Reliability::GameOptions options;
    options.frames = 30;
    const auto second = Reliability::RunGame(data, options);
    EXPECT_TRUE(Exited(second, 1)) << "status " << second.status << "\n" << second.output;
    EXPECT_NE(second.output.find(data.string() + ": the data directory is in use by another run of the game"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(Reliability::StoredRows(data).size(), 1u) << "the second run wrote the settings";

    first.Release();
    const auto later = Reliability::RunGame(data, options);
    EXPECT_TRUE(later.ExitedCleanly()) << later.output;
}

TEST_F(SharedDataDirectoryTest, AStoreOfAnotherUserIsRefusedWithItsOwner)
{
    if (geteuid() == 0)
    {
        // Root's files are another user's to nobody.
        ASSERT_TRUE(PlayerPrefs::Open(data));
        PlayerPrefs::SetInt("owner's", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        fs::permissions(data, fs::perms::all);
        fs::permissions(data / "settings.db", fs::perms::all);  // even where the mode would let it write
        Reliability::GameOptions options;
        options.frames = 30;
        options.asUser = Nobody;
        const auto run = Reliability::RunGame(data, options);
        EXPECT_TRUE(Exited(run, 1)) << "status " << run.status << "\n" << run.output;
        EXPECT_NE(run.output.find("belongs to another user (uid 0)"), std::string::npos) << run.output;
        for (const char* side : {"settings.db-wal", "settings.db-shm"})
            EXPECT_FALSE(fs::exists(data / side)) << side << " left behind for the owner";
    }
    else
    {
        GTEST_SKIP() << "needs root to make a file of another user";
    }
}

TEST_F(SharedDataDirectoryTest, ADeviceIdThatIsNoFileStopsTheRunBeforeTheSettings)
{
    fs::create_symlink("/dev/zero", data / "device-id");
    Reliability::GameOptions options;
    options.frames = 30;
    const auto run = Reliability::RunGame(data, options);
    EXPECT_TRUE(Exited(run, 1)) << "status " << run.status << "\n" << run.output;
    EXPECT_NE(run.output.find((data / "device-id").string() + ": (root): is not a regular file"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(data / "settings.db"));
}
}  // namespace
