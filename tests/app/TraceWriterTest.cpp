/*
 * Tests the trace writer at two levels. The parameterised tests drive App::TraceWriter directly,
 * once with its blocks written on a separate thread and once without, and compare the plain and
 * gzip files with text they build themselves. The TraceProgram tests run the program with --trace
 * and look at how it ended, what it reported and the file it left. Both levels get write errors
 * from a link to /dev/full, and both read traces back through ReadPlain and ReadGzip.
 */
#include "app/TraceWriter.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "engine/DataError.h"
#include "engine/FastPaths.h"

namespace
{
using AppTesting::RunProgram;
using AppTesting::TempDir;

std::string ReadPlain(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns the decompressed text, or an empty string with a recorded failure when the file cannot
// be opened. gzread hands a file without a gzip header through unchanged, so equal text alone does
// not prove that the file was compressed.
std::string ReadGzip(const std::string& file)
{
    gzFile in = gzopen(file.c_str(), "rb");
    EXPECT_NE(in, nullptr) << file;
    if (in == nullptr) return {};
    std::string text;
    char block[1 << 16];
    // gzread gives the number of bytes decompressed, 0 at the end and a negative number on an
    // error, so both of the latter end the loop.
    for (int n; (n = gzread(in, block, sizeof block)) > 0;) text.append(block, static_cast<std::size_t>(n));
    // gzclose returns Z_BUF_ERROR when the last read ended inside a gzip stream, so a trace whose
    // stream was cut short fails here even if its lines came out.
    EXPECT_EQ(gzclose(in), Z_OK) << file;
    return text;
}

/// A full disk, as the file name sees it: a link to /dev/full under the name given.
std::string FullDiskAs(const TempDir& dir, const std::string& name)
{
    const std::string link = dir / name;
    // Opening /dev/full succeeds and writing to it fails with ENOSPC, so the error comes from a
    // write and not from the open. The link keeps the ending of the name, which decides whether
    // the trace is compressed.
    std::filesystem::create_symlink("/dev/full", link);
    return link;
}

/// The writer with its blocks written on a thread of their own, and without one.
class TraceWriter : public testing::TestWithParam<bool>
{
protected:
    // A member, so the way is chosen before a test body makes its first writer and holds until the
    // body is done.
    const Engine::FastPaths::Scoped _thread{Engine::FastPaths::Path::TraceWriterThread, GetParam()};
};

TEST_P(TraceWriter, LinesReachTheFileWholeAndCompressedOnesReadBackTheSame)
{
    TempDir dir;
    std::string expected;
    for (const std::string name : {"t.jsonl", "t.jsonl.gz"})
    {
        App::TraceWriter writer(dir / name);
        EXPECT_EQ(writer.compressed(), name.ends_with(".gz"));
        // Both passes build the same text, so what the last one leaves serves to check both files
        // after the loop.
        expected.clear();
        // Past one block, so that both a block write and the final one are exercised; lines handed over
        // and lines written in place, mixed.
        for (int i = 0; i < 40000; ++i)
        {
            const std::string line = "{\"frame\":" + std::to_string(i) + ",\"entities\":[]}";
            if (i % 3 == 0)
            {
                writer.WriteLine(line);
            }
            else
            {
                App::JsonLine& inPlace = writer.nextLine();
                inPlace.Clear();
                inPlace.BeginObject()
                    .Key("frame")
                    .Value(i)
                    .Key("entities")
                    .BeginArray()
                    .EndArray()
                    .EndObject();
                EXPECT_EQ(inPlace.text(), line);
                // Only EndLine makes the line part of the trace; what was built in nextLine does
                // not count until then.
                writer.EndLine();
            }
            expected += line + "\n";
        }
        writer.Close();
        writer.Close();  // a second close does nothing
    }
    EXPECT_EQ(ReadPlain(dir / "t.jsonl"), expected);
    EXPECT_EQ(ReadGzip(dir / "t.jsonl.gz"), expected);
    // The 40000 lines come to 1,188,890 bytes, so the gzip file must be smaller than 297,222.
    // Plain text under the .gz name would pass the comparison above but not this one.
    EXPECT_LT(std::filesystem::file_size(dir / "t.jsonl.gz"), expected.size() / 4);
}

TEST_P(TraceWriter, AFullDiskIsAnErrorNamingTheFileWhetherInABlockOrAtTheClose)
{
    TempDir dir;
    // Small lines wait for the close only when the trace is written in blocks.
    const Engine::FastPaths::Scoped inBlocks(Engine::FastPaths::Path::TraceBuffer, true);
    for (const std::string name : {"full.jsonl", "full.jsonl.gz"})
    {
        const std::string file = FullDiskAs(dir, name);
        {
            // The inner scope destroys this writer after its Close has thrown and before the large
            // one opens the same name, so the destructor has to get by without throwing again.
            App::TraceWriter small(file);
            // These three bytes, newline included, have to wait in the block: the call stands
            // outside the try, so an error thrown already here would fail the test.
            small.WriteLine("{}");
            try
            {
                small.Close();
                ADD_FAILURE() << name << ": closing on a full disk succeeded";
            }
            catch (const Engine::DataError& e)
            {
                EXPECT_EQ(e.Source(), file);
                EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos) << e.what();
            }
        }
        App::TraceWriter large(file);
        // Up to 10000 lines of 4097 bytes, about 41 MB. The error may come out of a WriteLine or
        // out of Close, so both stand inside the checked statement.
        const std::string line(4096, 'x');
        EXPECT_THROW(
            {
                for (int i = 0; i < 10000; ++i) large.WriteLine(line);
                large.Close();
            },
            Engine::DataError)
            << name;
    }
}

// A run that ends without closing its trace (a frame failed) still leaves every line it wrote in it.
TEST_P(TraceWriter, AWriterEndedWithoutAClosePutsEveryLineInTheFile)
{
    TempDir dir;
    const Engine::FastPaths::Scoped inBlocks(Engine::FastPaths::Path::TraceBuffer, true);
    for (const int lines : {3, 30000})  // within the first block, and past a block handed over
    {
        std::string expected;
        {
            // Neither writer is closed: leaving this scope destroys them, and that has to finish
            // the files before they are read below. The second pass opens the same names, so old
            // content must be replaced, not added to.
            App::TraceWriter plain(dir / "t.jsonl");
            App::TraceWriter compressed(dir / "t.jsonl.gz");
            // Three lines make 36 bytes, 30000 make 468,890.
            for (int i = 0; i < lines; ++i)
            {
                const std::string line = "{\"frame\":" + std::to_string(i) + "}";
                plain.WriteLine(line);
                compressed.WriteLine(line);
                expected += line + "\n";
            }
            compressed.nextLine().Clear();
            compressed.nextLine().Raw("{\"frame\":");  // a line begun, never ended: not part of the trace
        }
        EXPECT_EQ(ReadPlain(dir / "t.jsonl"), expected) << lines;
        EXPECT_EQ(ReadGzip(dir / "t.jsonl.gz"), expected) << lines;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, TraceWriter, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "OnItsOwnThread" : "OnTheCallersThread"; });

TEST(TraceProgram, AFailedTraceWriteEndsTheRunWithExit1NamingTheFile)
{
    TempDir dir;
    for (const std::string name : {"trace.jsonl", "trace.jsonl.gz"})
    {
        TempDir data;
        const std::string file = FullDiskAs(dir, name);
        const AppTesting::ProgramResult run =
            RunProgram({"--headless", "--autoplay", "--frames", "120", "--seed", "3", "--data-dir",
                        data.path().string(), "--trace", file});
        EXPECT_EQ(run.exitCode, 1) << name << ": " << run.err;
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
    }
}

TEST(TraceProgram, AGzipTraceHoldsTheSameLinesAsAPlainOne)
{
    TempDir dir;
    TempDir data;
    for (const std::string name : {"t.jsonl", "t.jsonl.gz"})
    {
        // A fresh data directory for each run, so nothing the first one saves can change the
        // second. With the same seed and frame count the two traces must then be equal.
        TempDir runData;
        const AppTesting::ProgramResult run =
            RunProgram({"--headless", "--autoplay", "--frames", "240", "--seed", "5", "--data-dir",
                        runData.path().string(), "--trace", dir / name});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    const std::string plain = ReadPlain(dir / "t.jsonl");
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(ReadGzip(dir / "t.jsonl.gz"), plain);
}
// An interrupt ends a run after the frame under way: the process still ends by the signal, and its trace
// holds every frame's line, the last one whole, and a gzip trace its whole stream.
TEST(TraceProgram, AnInterruptedRunClosesItsTraceWhole)
{
    TempDir dir;
    for (const std::string name : {"t.jsonl", "t.jsonl.gz"})
    {
        TempDir data;
        const std::string file = dir / name;
        std::vector<std::string> args = {KK_APP_BINARY,        "--headless", "--autoplay", "--frames",
                                         "100000000",          "--seed",     "3",          "--data-dir",
                                         data.path().string(), "--trace",    file};
        // execv takes a null-terminated array of non-const pointers. They point into the strings
        // of args, which must stay unchanged until then.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            const int quiet = ::open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            execv(argv[0], argv.data());
            // Reached only when execv failed. _exit skips the exit handlers and buffers copied
            // from the test process, and the parent sees an ordinary exit, which fails the signal
            // check.
            _exit(127);
        }
        // Until the run has written its first block.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        auto written = [&file]
        {
            // The file is not there at first, so the form that reports through an error code is
            // used, not the one that throws.
            std::error_code missing;
            const auto size = std::filesystem::file_size(file, missing);
            return !missing && size > 0;
        };
        while (!written() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Sent after the deadline too, so that waitpid does not sit through the whole frame count.
        kill(child, SIGINT);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // True only for a process that died of the signal; one that caught it and exited with a
        // code such as 130 would fail.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << name << ": status " << status;

        const std::string text = name.ends_with(".gz") ? ReadGzip(file) : ReadPlain(file);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.back(), '\n') << name;
        std::istringstream lines(text);
        std::int64_t sim = 0;
        // The first line must hold sim 0, the second 1 and so on, so a lost, repeated or misplaced
        // frame shows up, and a line cut short does not parse.
        for (std::string line; std::getline(lines, line); ++sim)
            ASSERT_EQ(nlohmann::json::parse(line)["sim"], sim) << name;
    }
}
}  // namespace
