#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "KillWriter.h"
#include "engine/PlayerPrefs.h"
#include "support/HeadlessTest.h"

namespace
{
namespace W = Reliability::KillWriter;
using Engine::PlayerPrefs;

// The answer of SQLite's full integrity check on the file, "ok" when sound.
std::string IntegrityCheck(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* stmt = nullptr;
        answer = "cannot check";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return answer;
}

// The writer program is started for real (fork and exec), so the kill hits a process with its own
// SQLite state, caches and file descriptors, exactly as a phone killing the game would.
struct WriterRun
{
    std::vector<int> reported;  // save numbers whose Save had returned, in order
    int status = 0;
};

WriterRun StartAndKill(const std::filesystem::path& directory, std::chrono::microseconds after)
{
    WriterRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0)
    {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execl(KK_KILL_WRITER, KK_KILL_WRITER, directory.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::this_thread::sleep_for(after);
    kill(pid, SIGKILL);
    waitpid(pid, &run.status, 0);
    int save = 0;
    while (read(fds[0], &save, sizeof save) == static_cast<ssize_t>(sizeof save))
        run.reported.push_back(save);
    close(fds[0]);
    return run;
}

class KillTest : public HeadlessTest
{
};

TEST_F(KillTest, EverySaveThatReturnedSurvivesSigkillAtRandomMoments)
{
    constexpr int Kills = 50;
    PlayerPrefs::Close();
    const std::filesystem::path directory = dataDirectory() / "killed";
    const std::filesystem::path file = directory / "settings.db";

    std::mt19937 random(20261229);
    // Up to 60 ms: the first moments of a run (start, open, first save) are hit as often as saves.
    std::uniform_int_distribution<int> delayUs(0, 60000);
    int lastReported = 0;
    int lostSaves = 0;
    int killsBetweenCommitAndReport = 0;
    long long reportedSaves = 0;
    for (int kill = 0; kill < Kills; ++kill)
    {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const WriterRun run = StartAndKill(directory, std::chrono::microseconds(delayUs(random)));
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "the writer ended on its own, status " << run.status;
        reportedSaves += static_cast<long long>(run.reported.size());
        if (!run.reported.empty()) lastReported = run.reported.back();

        if (!std::filesystem::exists(file))
        {
            // Killed before its first save created the store (a slow start, as under the sanitizers):
            // nothing was saved, so nothing can be lost.
            ASSERT_EQ(lastReported, 0) << "the store vanished after saves had returned";
            continue;
        }
        ASSERT_EQ(IntegrityCheck(file), "ok");
        ASSERT_TRUE(PlayerPrefs::Open(directory));
        const int counter = PlayerPrefs::GetInt(W::CounterKey, 0);
        // The save after the last reported one may have committed before the kill stopped its report.
        if (counter < lastReported) lostSaves += lastReported - counter;
        EXPECT_LE(counter, lastReported + 1);
        if (counter == lastReported + 1) ++killsBetweenCommitAndReport;

        // The store is one whole save: every slot holds the value of the latest save that wrote it.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("kill.ratio", -1.0f),
                        counter > 0 ? W::RatioValue(counter) : -1.0f);
        for (int slot = 0; slot < W::Slots; ++slot)
        {
            int latest = counter;
            while (latest > 0 && W::SlotOf(latest) != slot) --latest;
            EXPECT_EQ(PlayerPrefs::GetString(W::SlotKey(slot), "none"),
                      latest > 0 ? W::SlotValue(latest) : "none")
                << "slot " << slot << " after save " << counter;
        }
        PlayerPrefs::Close();
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            ASSERT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
                << "a sound store was taken for a damaged one: " << entry.path();
        lastReported = counter;
    }
    EXPECT_EQ(lostSaves, 0);
    EXPECT_GT(lastReported, 0) << "no run got a save done before its kill";
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
    RecordProperty("kills", Kills);
    RecordProperty("reported_saves", static_cast<int>(reportedSaves));
    RecordProperty("kills_between_commit_and_report", killsBetweenCommitAndReport);
    std::printf(
        "kill test: %d kills, %lld saves reported, %d lost, %d kills between a commit and its report\n",
        Kills, reportedSaves, lostSaves, killsBetweenCommitAndReport);
}
}  // namespace
