#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "ProgramRun.h"
#include "app/HeadlessDriver.h"
#include "engine/Clock.h"
#include "engine/Debug.h"

namespace
{
using AppTesting::TempDir;

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every stored player setting, as key = value text.
std::map<std::string, std::string> StoredSettings(const std::filesystem::path& dataDir)
{
    std::map<std::string, std::string> settings;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return settings;
    }
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables,
                       nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW)
    {
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW)
        {
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            std::string value;
            for (int c = 1; c < sqlite3_column_count(rows); ++c)
            {
                const unsigned char* text = sqlite3_column_text(rows, c);
                value += text != nullptr ? reinterpret_cast<const char*>(text) : "null";
                value += ";";
            }
            settings[table + "." + (key != nullptr ? key : "")] = value;
        }
        sqlite3_finalize(rows);
    }
    sqlite3_finalize(tables);
    sqlite3_close(db);
    return settings;
}

/// text with every what written as instead.
void ReplaceAll(std::string& text, const std::string& what, const std::string& instead)
{
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + instead.size()))
        text.replace(at, what.size(), instead);
}

/// The install's random device identifier.
std::string DeviceId(const TempDir& data)
{
    std::string id = ReadText(data.path() / "device-id");
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    return id;
}

struct SessionResult
{
    App::ExitCode exit;
    std::string trace;
    std::string log;
    std::map<std::string, std::string> settings;
    bool hasDeviceId;
};

SessionResult RunSession(const TempDir& data)
{
    App::Options options;
    options.headless = true;
    options.autoplay = true;
    options.frames = 900;
    options.seed = 11;
    options.dataDir = data.path();
    options.trace = data.path() / "trace.jsonl";
    options.log = data.path() / "run.log";
    std::ostringstream out;
    std::ostringstream err;
    // The calendar moves with game time from a fixed start, as every run of the session should see it;
    // set before the run, it belongs to that run's engine.
    Engine::Clock::SetUtcNow(Engine::Clock::FixedStart());
    Engine::Clock::AdvanceWithEngineTime(true);
    SessionResult result;
    result.exit = App::HeadlessDriver::Run(options, out, err);
    result.trace = ReadText(*options.trace);
    result.log = ReadText(*options.log);
    result.settings = StoredSettings(data.path());
    result.hasDeviceId = std::filesystem::exists(data.path() / "device-id");
    // What differs by install: the data directory and the random device identifier.
    const std::string id = DeviceId(data);
    ReplaceAll(result.log, data.path().string(), "<data>");
    ReplaceAll(result.log, id, "<device-id>");
    for (auto& [key, value] : result.settings) ReplaceAll(value, id, "<device-id>");
    return result;
}

// Nothing of one session survives into the next one in the same process: the second run starts the modules
// afresh (legal terms shown, analytics initialised, settings and device identifier written) and so does
// exactly what the first did.
TEST(RepeatedSession, ASecondSessionInTheSameProcessRunsLikeTheFirst)
{
    TempDir first;
    TempDir second;
    const SessionResult a = RunSession(first);
    const SessionResult b = RunSession(second);

    ASSERT_EQ(a.exit, App::ExitCode::Done);
    ASSERT_EQ(b.exit, App::ExitCode::Done);
    EXPECT_FALSE(a.trace.empty());
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_NE(a.log.find("Initialization finished"), std::string::npos) << a.log;
    EXPECT_EQ(b.log.find("already initialized"), std::string::npos) << b.log;
    EXPECT_EQ(a.log, b.log);
    EXPECT_FALSE(a.settings.empty());
    EXPECT_EQ(a.settings, b.settings);
    EXPECT_TRUE(a.hasDeviceId);
    EXPECT_TRUE(b.hasDeviceId);
    // The report quiets stderr for its run only; a later run in the process logs as usual.
    EXPECT_TRUE(Engine::Debug::stderrEnabled());
}
}  // namespace
