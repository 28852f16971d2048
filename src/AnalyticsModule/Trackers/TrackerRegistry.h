#pragma once

#include "AnalyticsModule/Trackers/AScriptableTracker.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvane::Analytics
{
/// Trackers by the name the settings list them under. A tracker is a shared asset: the first `Get` of a name
/// creates it, later ones return the same instance, so the analytics module and the code that raises events
/// through the tracker hold the same object. "AnalyticsModuleTracker" is always known.
///
///     TrackerRegistry::Register("UserConsentTracker", [] { return std::make_shared<UserConsentTracker>();
///     }); auto tracker = TrackerRegistry::Get("UserConsentTracker");
class TrackerRegistry
{
public:
    using Factory = std::function<std::shared_ptr<AScriptableTracker>()>;

    /// Makes the name known. A name that is already known keeps its factory and instance (it tells false).
    static bool Register(const std::string& name, Factory factory);
    static bool IsRegistered(const std::string& name);
    /// The name's one instance, created on first use; nullptr for an unknown name.
    static std::shared_ptr<AScriptableTracker> Get(const std::string& name);
};
}  // namespace Orvane::Analytics
