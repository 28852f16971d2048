/*
 * Feeds argument lists to the command line parser and checks the options, the exit code and the
 * two output texts it produces. Parse builds an argv in memory and gathers everything into one
 * value, so no process is started. Good input leaves the exit code empty, help ends with Done on
 * the normal output, and the table of bad input must end with Usage and name the fault on the
 * error output.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace
{
struct Parsed
{
    // Empty when the program should go on and run; otherwise the code to leave with.
    std::optional<App::ExitCode> exit;
    App::Options options;
    std::string out;
    std::string err;
};

// Takes the arguments by value because it puts the program name in front, as argv[0], and hands
// out writable pointers into the strings.
Parsed Parse(std::vector<std::string> args)
{
    args.insert(args.begin(), "knapsack-knight");
    std::vector<char*> argv;
    // The pointers stay valid only while `args` is left alone, so they are gathered after the
    // insertion.
    for (std::string& a : args) argv.push_back(a.data());
    Parsed parsed;
    std::ostringstream out, err;
    parsed.exit = App::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed.options, out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

// Numbers are chosen to differ from one another, so a value stored in the wrong option is noticed.
TEST(CommandLine, ReadsEveryOption)
{
    const Parsed p = Parse({"--headless",
                            "--frames",
                            "90",
                            "--dt",
                            "0.02",
                            "--seed",
                            "7",
                            "--data-dir",
                            "d",
                            "--pref-int",
                            "A=3",
                            "--pref-int",
                            "B=-4",
                            "--pref-string",
                            "C=x=y",
                            "--pref-string",
                            "D=",
                            "--config",
                            "c.json",
                            "--input",
                            "i.json",
                            "--autoplay",
                            "--trace",
                            "t.jsonl",
                            "--screenshot",
                            "s.png",
                            "--screenshot-frame",
                            "5",
                            "--attribution",
                            "a.json",
                            "--log",
                            "l.txt"});
    // Fatal, with the parser's message, since options from a refused command line mean nothing.
    ASSERT_FALSE(p.exit) << p.err;
    const App::Options& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 90);
    EXPECT_FLOAT_EQ(*o.dt, 0.02f);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, std::filesystem::path("d"));
    // A repeated option adds to the list in the order given, and a minus sign is part of the
    // number.
    EXPECT_EQ(o.prefInts, (std::vector<std::pair<std::string, int>>{{"A", 3}, {"B", -4}}));
    // Only the first '=' separates: the text may hold more, or be empty.
    EXPECT_EQ(o.prefStrings, (std::vector<std::pair<std::string, std::string>>{{"C", "x=y"}, {"D", ""}}));
    EXPECT_EQ(o.config, std::filesystem::path("c.json"));
    EXPECT_EQ(o.input, std::filesystem::path("i.json"));
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.trace, std::filesystem::path("t.jsonl"));
    EXPECT_EQ(o.screenshot, std::filesystem::path("s.png"));
    EXPECT_EQ(o.screenshotFrame, 5);
    EXPECT_EQ(o.attribution, std::filesystem::path("a.json"));
    EXPECT_EQ(o.log, std::filesystem::path("l.txt"));
}

// Help is a successful end and goes to the normal output, not the error output.
TEST(CommandLine, HelpListsTheOptions)
{
    const Parsed p = Parse({"--help"});
    EXPECT_EQ(p.exit, App::ExitCode::Done);
    for (const char* option :
         {"--headless", "--frames", "--dt", "--seed", "--data-dir", "--pref-int", "--pref-string", "--config",
          "--input", "--autoplay", "--trace", "--screenshot", "--screenshot-frame", "--attribution", "--log"})
        EXPECT_NE(p.out.find(option), std::string::npos) << option;
}

struct BadCase
{
    std::vector<std::string> args;
    const char* named;  // the message must name what was wrong
};

// Adds nothing of its own; it ties the test to its BadCase parameter.
class CommandLineErrors : public testing::TestWithParam<BadCase>
{
};

// The usage text must follow the specific fault, so both are searched for in the same output.
TEST_P(CommandLineErrors, AreUsageErrorsThatNameTheFault)
{
    const Parsed p = Parse(GetParam().args);
    EXPECT_EQ(p.exit, App::ExitCode::Usage);
    EXPECT_NE(p.err.find(GetParam().named), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("Usage: knapsack-knight"), std::string::npos) << p.err;
}

// The accepted delta lies between the refused 0 and 2. 99999999999 is a whole number but exceeds a
// 32-bit int, whose largest value is 2147483647, so it must be refused and not wrapped. A
// screenshot frame without a screenshot is an error although its number is fine, and a lone
// "--frames" lacks its value.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    testing::Values(BadCase{{"--bogus"}, "--bogus"}, BadCase{{"--frames", "0"}, "--frames"},
                    BadCase{{"--frames", "many"}, "--frames"}, BadCase{{"--dt", "0"}, "--dt"},
                    BadCase{{"--dt", "2"}, "--dt"}, BadCase{{"--seed", "-1"}, "--seed"},
                    BadCase{{"--pref-int", "A"}, "KEY=N"}, BadCase{{"--pref-int", "=3"}, "KEY=N"},
                    BadCase{{"--pref-int", "A=3.5"}, "whole number"},
                    BadCase{{"--pref-int", "A=99999999999"}, "whole number"},
                    BadCase{{"--pref-string", "NoEquals"}, "KEY=TEXT"},
                    BadCase{{"--config", ""}, "empty path"},
                    BadCase{{"--screenshot-frame", "3"}, "--screenshot"}, BadCase{{"--frames"}, "--frames"},
                    // Not finite: a range check lets NaN through.
                    BadCase{{"--dt", "nan"}, "--dt"}, BadCase{{"--dt", "inf"}, "--dt"},
                    // Decimal digits only: no empty seed read as 0, no hex count.
                    BadCase{{"--seed", ""}, "--seed"}, BadCase{{"--frames", "0x10"}, "--frames"}));
}  // namespace
