#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "engine/LogCapture.h"

// Shared by the fuzz targets and their corpus replays: every target defines LLVMFuzzerTestOneInput, which
// libFuzzer drives in the fuzz build and ReplayMain.cpp drives with the committed corpus in the test build.
namespace Fuzz
{
/// The input as text (the readers take text; embedded zero bytes stay part of it).
inline std::string Text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// The readers log what they reject; the log is kept off stderr and emptied on every input, so a long run
/// neither floods the terminal nor grows.
class QuietLog
{
public:
    QuietLog() { Capture().Clear(); }

private:
    static Engine::LogCapture& Capture()
    {
        static Engine::LogCapture capture(true);
        return capture;
    }
};

/// Keeps what a reader writes beside the settings (the device identifier) in a directory of the run's own
/// instead of the user's data folder. Call once, before the first input.
inline void UseScratchDataDirectory()
{
    static const bool done = []
    {
        char pattern[] = "/tmp/kk-fuzz-XXXXXX";
        if (mkdtemp(pattern) != nullptr) Engine::Application::SetDataPath(pattern);
        return true;
    }();
    (void)done;
}

/// A broken promise of a reader (a round trip that changes the record, an accepted value that is out of
/// range): abort, so both libFuzzer and the replay report the input.
inline void Require(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}
}  // namespace Fuzz
