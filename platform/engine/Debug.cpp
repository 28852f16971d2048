/*
 * Sends each log line to stderr and to the registered sinks. Every logging call ends in Write,
 * which filters by level, prints, then walks the sinks, all under one mutex that also guards the
 * settings and the sink list. Lines from several threads therefore never interleave, and a slow
 * sink holds up the other threads that log.
 */
#include "engine/Debug.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace Engine
{
namespace
{
struct LogState
{
    // Recursive because sinks run with the lock held: one that logs or removes itself locks again
    // on the same thread.
    std::recursive_mutex mutex;
    std::vector<ILogSink*> sinks;
    bool stderrEnabled = true;
    LogLevel minimum = LogLevel::Info;
};

// Built on first use, so logging also works during the initialisation of other static objects.
LogState& State()
{
    static LogState state;
    return state;
}

std::string Demangle(const char* mangled)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string Describe(const std::exception& exception)
{
    return Demangle(typeid(exception).name()) + ": " + exception.what();
}
}  // namespace

const char* ToString(LogLevel level)
{
    switch (level)
    {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "Unknown";
}

void Debug::Log(std::string_view message)
{
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message)
{
    Write(LogLevel::Error, message);
}
void Debug::LogException(const std::exception& exception)
{
    Write(LogLevel::Exception, Describe(exception));
}

void Debug::LogException(std::exception_ptr exception)
{
    // Rethrowing an empty exception_ptr is undefined, so it is ignored here.
    if (!exception) return;
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& e)
    {
        LogException(e);
    }
    catch (...)
    {
        Write(LogLevel::Exception, "unknown exception");
    }
}

void Debug::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Relies on the enumerators rising with severity: with a minimum of Warning (1), Info (0) is
    // dropped and Error (2) passes.
    if (level < state.minimum) return;
    if (state.stderrEnabled)
    {
        // The precision bounds the print, as a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
                     message.data());
    }
    // A sink may remove itself (or others) while writing: walk a copy.
    const std::vector<ILogSink*> sinks = state.sinks;
    for (ILogSink* sink : sinks)
    {
        // The copy may still name a sink that an earlier one removed and perhaps destroyed, so
        // each is looked up in the live list before its call.
        if (std::find(state.sinks.begin(), state.sinks.end(), sink) != state.sinks.end())
            sink->Write(level, message);
    }
}

void Debug::AddSink(ILogSink* sink)
{
    if (sink == nullptr) return;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (std::find(state.sinks.begin(), state.sinks.end(), sink) == state.sinks.end())
        state.sinks.push_back(sink);
}

// Called from another thread, this waits for a Write in progress, so the sink gets no further
// calls once it returns.
void Debug::RemoveSink(ILogSink* sink)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(std::remove(state.sinks.begin(), state.sinks.end(), sink), state.sinks.end());
}

void Debug::SetStderrEnabled(bool enabled)
{
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

bool Debug::stderrEnabled()
{
    std::lock_guard lock(State().mutex);
    return State().stderrEnabled;
}

void Debug::SetMinimumLevel(LogLevel level)
{
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Debug::minimumLevel()
{
    std::lock_guard lock(State().mutex);
    return State().minimum;
}
}  // namespace Engine
