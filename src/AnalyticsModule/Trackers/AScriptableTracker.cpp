/*
 * Passes what trackers raise to three static multicasts that all trackers share. Handlers run
 * inside the Track call, on the caller's thread. Nothing is queued: while a multicast has no
 * handler, the event is dropped and an error line names the tracker's class.
 */
#include "AnalyticsModule/Trackers/AScriptableTracker.h"

#include "AnalyticsModule/AnalyticsDebug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Orvane::Analytics
{
AScriptableTracker::RevenueTracked AScriptableTracker::onRevenueTracked;
AScriptableTracker::EventTracked AScriptableTracker::onEventTracked;
AScriptableTracker::AdRevenueTracked AScriptableTracker::onAdRevenueTracked;

std::string AScriptableTracker::ClassName() const
{
    // The class is polymorphic, so typeid gives the most derived type, not this base.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a malloc'ed buffer, which must go back through std::free. On failure
    // it returns null, and the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Cuts after the last "::", so "Orvane::Analytics::AnalyticsModuleTracker" becomes
    // "AnalyticsModuleTracker".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void AScriptableTracker::LogNotInitialized() const
{
    AnalyticsDebug::LogError("Initialize the Analytics Module before tracking any event. Caused by: " +
                             ClassName());
}

void AScriptableTracker::TrackEvent(const std::string& eventName, const ObjectMap* eventData,
                                    ETrackingEndpoint endPoint)
{
    // False means only that no handler was registered; it tells nothing about what a handler did
    // with the event.
    if (!onEventTracked.Invoke(eventName, eventData, endPoint)) LogNotInitialized();
}

void AScriptableTracker::TrackRevenue(const std::string& itemId, std::int32_t quantity, float priceInUsd)
{
    if (!onRevenueTracked.Invoke(itemId, quantity, priceInUsd)) LogNotInitialized();
}

void AScriptableTracker::TrackAdRevenue(std::optional<double> revenue, const std::string& adRevenueNetwork,
                                        const std::string& adRevenueUnit,
                                        const std::string& adRevenuePlacement, ETrackingEndpoint endPoint)
{
    if (!onAdRevenueTracked.Invoke(revenue, adRevenueNetwork, adRevenueUnit, adRevenuePlacement, endPoint))
        LogNotInitialized();
}

void AScriptableTracker::TrackProgressionEvent(EProgressionEvent progressionEvent,
                                               const ObjectMap* callbackParameters)
{
    // A value outside the named milestones is sent under its decimal number.
    TrackEvent(ToString(progressionEvent), callbackParameters, ETrackingEndpoint::ADJUST);
}
}  // namespace Orvane::Analytics
