/*
 * Replaces the program's global new and delete with versions on malloc and free that count
 * allocations between Start and Stop. Each new form here goes through Allocate or AllocateAligned,
 * and both call Note, which counts and, with tracing on, either writes a backtrace or holds it for
 * ReleaseTraces. The count and its switch are per thread, so Start and Stop belong on the same
 * thread; the trace settings and held backtraces are shared by the process.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{
// Main thread only: the frame loop runs there, and counting other threads (a logger, a worker of a
// library) would make the figures depend on timing.
thread_local bool counting = false;
// Set while a backtrace is taken, so allocations made by the tracing itself are neither counted
// nor traced again.
thread_local bool inTrace = false;
thread_local std::uint64_t count = 0;
bool trace = false;
int traceLeft = 20;
// Held backtraces, kept in place so that holding allocates nothing.
constexpr int HeldDepth = 32;
// Once 8 are held, later allocations still raise the count but leave no backtrace.
constexpr int HeldMax = 8;
bool holding = false;
void* held[HeldMax][HeldDepth];
int heldDepth[HeldMax];
int heldCount = 0;

void Write(void* const* frames, int depth)
{
    static const char header[] = "--- allocation in a counted frame\n";
    ::write(STDERR_FILENO, header, sizeof(header) - 1);
    // backtrace_symbols_fd writes to the descriptor without calling malloc, unlike
    // backtrace_symbols.
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
}

void Note()
{
    if (!counting || inTrace)
    {
        return;
    }
    ++count;
    if (trace && holding && heldCount < HeldMax)
    {
        inTrace = true;
        heldDepth[heldCount] = backtrace(held[heldCount], HeldDepth);
        ++heldCount;
        inTrace = false;
    }
    else if (trace && !holding && traceLeft > 0)
    {
        inTrace = true;
        --traceLeft;
        void* frames[32];
        Write(frames, backtrace(frames, 32));
        inTrace = false;
    }
}

void* Allocate(std::size_t size)
{
    Note();
    // malloc(0) may return null, which the loop below would take for a failure.
    if (size == 0)
    {
        size = 1;
    }
    while (true)
    {
        if (void* memory = std::malloc(size))
        {
            return memory;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
        {
            throw std::bad_alloc();
        }
        // The handler may free memory for another try, or throw to end the loop.
        handler();
    }
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    Note();
    // Size 100 at alignment 64 becomes 163 / 64 * 64 = 128; size 0 rounds to 0 and gets one full
    // alignment instead.
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded);
    if (memory == nullptr)
    {
        throw std::bad_alloc();
    }
    return memory;
}
}  // namespace

namespace Diagnostics
{
void AllocationCounter::Start()
{
    count = 0;
    counting = true;
}

std::uint64_t AllocationCounter::Stop()
{
    counting = false;
    return count;
}

void AllocationCounter::SetTrace(bool enabled, int limit)
{
    if (enabled)
    {
        // The first backtrace loads the unwinder, which allocates: do it now, outside any counted frame.
        void* frames[4];
        backtrace(frames, 4);
    }
    trace = enabled;
    if (limit >= 0)
    {
        traceLeft = limit;
    }
}

void AllocationCounter::HoldTraces(bool hold)
{
    holding = hold;
}

void AllocationCounter::ReleaseTraces(bool write)
{
    // Each backtrace written uses up one of the allowance: with 5 held and 3 left, the first 3 are
    // written and the other 2 dropped.
    for (int i = 0; i < heldCount && write && traceLeft > 0; ++i, --traceLeft)
    {
        Write(held[i], heldDepth[i]);
    }
    heldCount = 0;
}
}  // namespace Diagnostics

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Turns bad_alloc, or whatever else the new handler throws, into the null this form reports.
    try
    {
        return Allocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
// Memory from aligned_alloc is released by plain free, so the alignment is not needed here.
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
