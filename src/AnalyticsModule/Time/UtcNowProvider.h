#pragma once

#include "AnalyticsModule/Time/ITimeProvider.h"

namespace Orvane::Analytics
{
/// The engine's UTC clock.
class UtcNowProvider final : public ITimeProvider
{
public:
    static const UtcNowProvider instance;
    DateTime time() const override;
};
}  // namespace Orvane::Analytics
