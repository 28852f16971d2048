#pragma once

#include "AnalyticsModule/Time/DateTime.h"

namespace Orvane::Analytics
{
/// Where session arithmetic takes "now" from.
class ITimeProvider
{
public:
    virtual ~ITimeProvider() = default;
    virtual DateTime time() const = 0;
};

/// The engine's UTC clock.
class UtcNowProvider final : public ITimeProvider
{
public:
    static const UtcNowProvider instance;
    DateTime time() const override;
};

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
