/*
 * Holds trackers by name, each with a factory and the instance it made. One mutex guards both, and
 * every public call takes it. The built-in tracker is entered when the table is constructed, so it
 * is known before the first lookup.
 */
#include "AnalyticsModule/Trackers/TrackerRegistry.h"

#include "AnalyticsModule/Trackers/AnalyticsModuleTracker.h"
#include "engine/Runtime.h"

#include <map>
#include <mutex>

namespace Orvane::Analytics
{
namespace
{
struct Registration
{
    TrackerRegistry::Factory factory;
    std::shared_ptr<AScriptableTracker> instance;
};

struct Registry
{
    std::mutex mutex;
    std::map<std::string, Registration, std::less<>> entries;

    Registry() { AddBuiltIn(); }
    void AddBuiltIn()
    {
        // Stores the factory only; the tracker itself is made by the first Get.
        entries["AnalyticsModuleTracker"].factory = [] { return std::make_shared<AnalyticsModuleTracker>(); };
    }
};

Registry& Instance()
{
    return Engine::Runtime::Owned<Registry>();
}
}  // namespace

bool TrackerRegistry::Register(const std::string& name, Factory factory)
{
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    // Leaves an existing entry untouched, so the built-in tracker's name cannot be taken over.
    auto [it, added] = registry.entries.try_emplace(name);
    if (added) it->second.factory = std::move(factory);
    return added;
}

bool TrackerRegistry::IsRegistered(const std::string& name)
{
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    return registry.entries.count(name) != 0;
}

std::shared_ptr<AScriptableTracker> TrackerRegistry::Get(const std::string& name)
{
    auto& registry = Instance();
    std::lock_guard lock(registry.mutex);
    auto it = registry.entries.find(name);
    if (it == registry.entries.end()) return nullptr;
    // Runs under the lock, so two threads cannot create two instances. A factory must not call the
    // registry, as the mutex is not recursive. A null result is not remembered: the next Get tries
    // again.
    if (!it->second.instance && it->second.factory) it->second.instance = it->second.factory();
    return it->second.instance;
}
}  // namespace Orvane::Analytics
