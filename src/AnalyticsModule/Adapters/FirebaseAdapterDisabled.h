#pragma once

#include "AnalyticsModule/Adapters/IFirebaseAdapter.h"

namespace Orvane::Analytics
{
class FirebaseAdapterDisabled final : public IFirebaseAdapter
{
public:
    void Initialize() override;
    /// Warns: an event routed to a disabled service is a configuration mistake.
    void TrackEvent(const std::string& eventName, const ObjectMap& eventData) override;
};
}  // namespace Orvane::Analytics
