/*
 * Runs the whole program and checks how it ends. The table pairs unusable arguments and files with
 * an exit code and texts from the error output: 2 for a wrong command line, 1 for a file or device
 * that cannot be used. Each row must also leave the data directory empty, which shows that input
 * is checked before the settings are opened. Two further tests cover good runs: a short one that
 * writes its settings, and an unattended one whose report and stored answer are read back
 * afterwards.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "engine/PlayerPrefs.h"

namespace
{
using AppTesting::RunProgram;
using AppTesting::TempDir;

struct ExitCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    /// Builds the arguments; files it needs go into `files`.
    std::function<std::vector<std::string>(const TempDir& files)> args;
    // 2 for a wrong command line, 1 for a path or a content that cannot be used.
    int exitCode;
    /// Texts the error output must hold (the file and what was wrong with it).
    std::vector<std::string> named;
};

class ExitCodes : public testing::TestWithParam<ExitCase>
{
};

// One run per row; the exit code, the message and the untouched data directory are judged
// together.
TEST_P(ExitCodes, BadInputStopsBeforeTheSettingsAreTouched)
{
    // Kept apart from `data`: a row may write its own files here without upsetting the check for
    // an empty data directory.
    TempDir files;
    TempDir data;
    std::vector<std::string> args = GetParam().args(files);
    // Three frames keep the run short should a row's bad input be accepted by mistake.
    args.insert(args.end(), {"--headless", "--frames", "3", "--data-dir", data.path().string()});
    const AppTesting::ProgramResult result = RunProgram(args);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    for (const std::string& text : GetParam().named)
        EXPECT_NE(result.err.find(text), std::string::npos) << result.err;
    // A run that gets going leaves settings.db here, as the short run below shows, so an empty
    // directory means that the program stopped earlier.
    EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "the data directory was written";
}

// The rows build their arguments in functions because the table is set up before any test has its
// temporary folder.
INSTANTIATE_TEST_SUITE_P(
    Table, ExitCodes,
    testing::Values(
        ExitCase{"UnknownFlag",
                 [](const TempDir&) { return std::vector<std::string>{"--bogus"}; },
                 2,
                 {"--bogus", "Usage: knapsack-knight"}},
        ExitCase{"BadPreference",
                 [](const TempDir&) {
                     return std::vector<std::string>{"--pref-int", "HighScore"};
                 },
                 2,
                 {"KEY=N"}},
        ExitCase{"MissingConfig",
                 [](const TempDir& f) {
                     // Only the path is formed; no file of that name is written.
                     return std::vector<std::string>{"--config", f / "none.json"};
                 },
                 1,
                 {"none.json", "cannot be read"}},
        ExitCase{"ConfigNotJson",
                 [](const TempDir& f) {
                     // Write returns the path of the new file, which goes straight into the
                     // arguments.
                     return std::vector<std::string>{"--config", f.Write("c.json", "{oops")};
                 },
                 1,
                 {"c.json", "expected JSON"}},
        ExitCase{"ConfigIsADirectory",
                 [](const TempDir& f) {
                     return std::vector<std::string>{"--config", f.path().string()};
                 },
                 1,
                 {"is a directory"}},
        // Devices never end: read whole they would take all memory.
        ExitCase{"ConfigIsADevice",
                 [](const TempDir&) {
                     return std::vector<std::string>{"--config", "/dev/zero"};
                 },
                 1,
                 {"/dev/zero", "not a regular file"}},
        ExitCase{"InputIsADevice",
                 [](const TempDir&) {
                     return std::vector<std::string>{"--input", "/dev/urandom"};
                 },
                 1,
                 {"/dev/urandom", "not a regular file"}},
        ExitCase{"AttributionIsADevice",
                 [](const TempDir&) {
                     return std::vector<std::string>{"--attribution", "/dev/zero"};
                 },
                 1,
                 {"/dev/zero", "not a regular file"}},
        ExitCase{"ConfigTooLarge",
                 [](const TempDir& f)
                 {
                     const std::string big = f.Write("big.json", "{}");
                     // 16 << 20 is 16777216 bytes, so the file is one byte over the limit. Growing
                     // it pads with zeros after the "{}", which is no valid JSON either; the
                     // expected message shows that the size is judged first.
                     std::filesystem::resize_file(big, (16u << 20) + 1);
                     return std::vector<std::string>{"--config", big};
                 },
                 1,
                 {"big.json", "larger than the 16 MB"}},
        ExitCase{"ConfigNumberBeyondADouble",
                 [](const TempDir& f) {
                     // 1e400 is well-formed JSON, but a double ends near 1.8e308. The reader must
                     // report the place instead of carrying on with infinity.
                     return std::vector<std::string>{
                         "--config", f.Write("c.json", R"({"config": {"shakeSpeed": 1e400}})")};
                 },
                 1,
                 {"c.json", "line 1, column"}},
        ExitCase{"ConfigOfTheWrongShape",
                 [](const TempDir& f) {
                     // Valid JSON of the wrong type: the message has to name the member, since
                     // there is no syntax error to point at.
                     return std::vector<std::string>{"--config", f.Write("c.json", R"({"config": 5})")};
                 },
                 1,
                 {"c.json", "config"}},
        ExitCase{"InputWithABadPhase",
                 [](const TempDir& f)
                 {
                     // The phases used for real touches are began, moved and ended; the error must
                     // give the index of the touch as well as the member.
                     return std::vector<std::string>{
                         "--input",
                         f.Write("in.json",
                                 R"({"touches": [{"frame": 1, "phase": "tap", "screen": [1, 1]}]})")};
                 },
                 1,
                 {"in.json", "touches[0].phase"}},
        ExitCase{"InputWithAWorldPlaceAtAnEngineFrame",
                 [](const TempDir& f)
                 {
                     // A touch timed by "frame" cannot take a world place, so the fault is
                     // reported at "world" even though both members are well formed.
                     return std::vector<std::string>{
                         "--input",
                         f.Write("in.json",
                                 R"({"touches": [{"frame": 1, "phase": "began", "world": [0, 0]}]})")};
                 },
                 1,
                 {"in.json", "touches[0].world"}},
        ExitCase{"MissingInput",
                 [](const TempDir& f) {
                     return std::vector<std::string>{"--input", f / "none.json"};
                 },
                 1,
                 {"none.json"}},
        ExitCase{"AttributionOfTheWrongShape",
                 [](const TempDir& f) {
                     // Well-formed JSON with a number of the right type; it is the negative value
                     // that is refused.
                     return std::vector<std::string>{"--attribution",
                                                     f.Write("a.json", R"({"delaySeconds": -1})")};
                 },
                 1,
                 {"a.json", "delaySeconds"}},
        ExitCase{"TraceInAMissingFolder",
                 [](const TempDir& f) {
                     // Two folder levels are missing, so the program must neither create them nor
                     // start without its trace.
                     return std::vector<std::string>{"--trace", f / "no/such/t.jsonl"};
                 },
                 1,
                 {"t.jsonl", "cannot be written"}},
        // Written only after the last frame: checked before the first.
        ExitCase{"ScreenshotInAMissingFolder",
                 [](const TempDir& f) {
                     return std::vector<std::string>{"--screenshot", f / "no/such/s.png"};
                 },
                 1,
                 {"s.png", "cannot be written"}},
        ExitCase{"LogInAMissingFolder",
                 [](const TempDir& f) {
                     return std::vector<std::string>{"--log", f / "no/such/log.txt"};
                 },
                 1,
                 {"log.txt"}},
        ExitCase{"SoundLogInAMissingFolder",
                 [](const TempDir& f) {
                     return std::vector<std::string>{"--sound-log", f / "no/such/s.jsonl"};
                 },
                 1,
                 {"s.jsonl", "cannot be written"}}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// The counterpart to the table: the same kind of call with good arguments returns 0 and does write
// to the data directory.
TEST(Program, HelpAndAShortRunSucceed)
{
    const AppTesting::ProgramResult help = RunProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--autoplay"), std::string::npos);

    TempDir data;
    const AppTesting::ProgramResult run = RunProgram(
        {"--headless", "--frames", "5", "--data-dir", data.path().string(), "--pref-int", "HighScore=3"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "settings.db"));
}
}  // namespace

namespace
{
// Leaves out --frames, which makes the run choose its own length: 10800 frames over 180 s are 60
// frames a second.
TEST(Program, HeadlessWithoutALengthIsTheAutomaticPlayersShowWithAReport)
{
    TempDir data;
    const AppTesting::ProgramResult run =
        RunProgram({"--headless", "--seed", "11", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One line per wave from the first on, then the summary of three minutes of play.
    EXPECT_EQ(run.out.rfind("game 1 wave 1: hero ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("game 1 wave 2: "), std::string::npos) << run.out;
    // Kept as a position so that the merge check below starts at the summary and ignores the wave
    // lines before it.
    const std::size_t summary = run.out.find("summary: 180.0 s of game time, 10800 frames");
    ASSERT_NE(summary, std::string::npos) << run.out;
    // "merges 0," must be absent, so the automatic player has merged at least once.
    EXPECT_EQ(run.out.find("merges 0,", summary), std::string::npos) << run.out.substr(summary);
    // It answered the legal terms, and the answer was kept.
    ASSERT_TRUE(Engine::PlayerPrefs::Open(data.path()));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TOS_AND_PP_1_ACCEPTED", 0), 1);
    // Closed before `data` goes out of scope and the folder under the open settings with it.
    Engine::PlayerPrefs::Close();
}
}  // namespace
