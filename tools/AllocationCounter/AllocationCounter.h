#pragma once

#include <cstdint>

namespace Diagnostics
{
/// Counts calls of the global operator new (every form) made on the main thread while counting is on. The
/// replacement operators live in AllocationCounter.cpp: linking the allocation-counter library into a
/// program makes them the program's own, so link it only into benchmarks and tests that count.
class AllocationCounter
{
public:
    /// Starts a new count.
    static void Start();
    /// Stops counting and returns the allocations since Start.
    static std::uint64_t Stop();
    /// When on, every counted allocation writes a backtrace to stderr, to find the code that allocates. Off
    /// by default. At most 20 are written in all, unless limit (when not negative) sets a new allowance.
    static void SetTrace(bool enabled, int limit = -1);
    /// While holding, the backtraces of a traced count are kept (the first few of them) instead of written;
    /// Release writes them when `write` (a count that turned out to matter) and drops them either way.
    static void HoldTraces(bool hold);
    static void ReleaseTraces(bool write);
};
}  // namespace Diagnostics
