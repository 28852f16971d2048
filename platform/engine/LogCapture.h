#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"

namespace Engine
{
/// Collects log lines while it lives (tests read them). Several captures may be alive at once; each sees
/// every line written during its life.
class LogCapture final : public ILogSink
{
public:
    struct Entry
    {
        LogLevel level;
        std::string text;
    };

    /// With silenceStderr the built-in stderr sink is off while the capture lives (and restored after).
    explicit LogCapture(bool silenceStderr = false);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return _entries; }
    /// Texts of the entries at exactly this level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    std::size_t Count(LogLevel level) const;
    /// True when some entry (of any level) contains the fragment.
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { _entries.clear(); }

    void Write(LogLevel level, std::string_view text) override;

private:
    std::vector<Entry> _entries;
    bool _restoreStderr = false;
};
}  // namespace Engine
