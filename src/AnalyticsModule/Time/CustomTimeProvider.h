#pragma once

#include "AnalyticsModule/Time/ITimeProvider.h"

namespace Orvane::Analytics
{
/// A fixed moment, e.g. the time a session was paused.
class CustomTimeProvider final : public ITimeProvider
{
public:
    explicit CustomTimeProvider(DateTime time) : m_time(time) {}
    DateTime time() const override { return m_time; }
    void setTime(DateTime time) { m_time = time; }

private:
    DateTime m_time;
};
}  // namespace Orvane::Analytics
