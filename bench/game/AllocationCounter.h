#pragma once

#include <cstdint>

namespace GameBench
{
/// Counts calls of the global operator new (every form) made on the main thread while counting is on. The
/// replacement operators live in AllocationCounter.cpp, so linking that file into a program makes them the
/// program's own.
class AllocationCounter
{
public:
    /// Starts a new count.
    static void Start();
    /// Stops counting and returns the allocations since Start.
    static std::uint64_t Stop();
    /// When on, every counted allocation writes a backtrace to stderr (at most limit of them), to find the
    /// code that allocates. Off by default.
    static void SetTrace(bool enabled, int limit = 20);
};
}  // namespace GameBench
