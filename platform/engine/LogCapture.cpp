/*
 * Keeps its own copy of each log line Debug passes to it and answers queries by scanning them in
 * arrival order.
 */
#include "engine/LogCapture.h"

namespace Engine
{
LogCapture::LogCapture(bool silenceStderr)
{
    // Only the capture that switched stderr off restores it: a second silencing capture nested
    // inside finds it off already, so its end leaves the outer one's silence in place.
    if (silenceStderr && Debug::stderrEnabled())
    {
        Debug::SetStderrEnabled(false);
        _restoreStderr = true;
    }
    Debug::AddSink(this);
}

LogCapture::~LogCapture()
{
    Debug::RemoveSink(this);
    if (_restoreStderr) Debug::SetStderrEnabled(true);
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const
{
    std::vector<std::string> texts;
    for (const Entry& entry : _entries)
        if (entry.level == level) texts.push_back(entry.text);
    return texts;
}

std::size_t LogCapture::Count(LogLevel level) const
{
    std::size_t count = 0;
    for (const Entry& entry : _entries) count += entry.level == level ? 1 : 0;
    return count;
}

// An empty fragment is found in any text, so it matches once there is at least one entry.
bool LogCapture::Contains(std::string_view fragment) const
{
    for (const Entry& entry : _entries)
        if (entry.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const
{
    for (const Entry& entry : _entries)
        if (entry.level == level && entry.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Write(LogLevel level, std::string_view text)
{
    _entries.push_back({level, std::string(text)});
}
}  // namespace Engine
