#pragma once

#include "AnalyticsModule/Trackers/AScriptableTrackerOf.h"
#include "AnalyticsModule/UserData/EmptyUserData.h"

namespace Orvane::Analytics
{
/// Base for trackers that only raise events and keep no user data.
class NoUserDataScriptableTracker : public AScriptableTrackerOf<EmptyUserData>
{
public:
    std::string playerPrefsKey() const override { return "NO_USER_DATA"; }
    void Initialize() override {}
};
}  // namespace Orvane::Analytics
