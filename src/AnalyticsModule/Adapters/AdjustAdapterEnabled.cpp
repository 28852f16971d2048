/*
 * Passes events and ad revenue to the attribution client and brings its attributions and deferred
 * deep links back to the module. Initialize configures the client, launches two coroutines and
 * starts the client last. The client's attribution callback completes a shared Relay; one
 * coroutine waits on that completion and calls the module, while the other times out the install
 * parameters if nothing has arrived. The Relay is held by shared pointer, so a coroutine that
 * resumes after the adapter is gone can still read its alive flag. Names of progression events
 * already sent are kept in PlayerPrefs to prevent repeats.
 */
#include "AnalyticsModule/Adapters/AdjustAdapterEnabled.h"

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/AnalyticsModuleSettings.h"
#include "AnalyticsModule/InstallParameters/AdjustAttributionWrapper.h"
#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "AnalyticsModule/Trackers/AnalyticsModuleTracker.h"
#include "AnalyticsModule/UserData/JsonListUtility.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Vendor/Attribution/AttributionSdk.h"
#include "tasks/Delay.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane::Analytics
{
namespace Sdk = Engine::Vendor::Attribution;

namespace
{
Sdk::Environment ToSdkEnvironment(AnalyticsModuleSettings::EnvironmentType environment)
{
    // There is no default case: a number from the settings that matches neither enumerator leaves
    // the switch and reaches the throw.
    switch (environment)
    {
        case AnalyticsModuleSettings::EnvironmentType::Development:
            return Sdk::Environment::Sandbox;
        case AnalyticsModuleSettings::EnvironmentType::Production:
            return Sdk::Environment::Production;
    }
    throw std::out_of_range("adjustEnvironment: " + std::to_string(static_cast<int>(environment)) +
                            " is not an environment");
}

Sdk::LogLevel ToSdkLogLevel(AnalyticsModuleSettings::LogLevel level)
{
    // An enum loaded from settings can hold a number outside its enumerators, so the range is
    // tested on the integer before the shifted cast below.
    const int value = static_cast<int>(level);
    if (value < static_cast<int>(AnalyticsModuleSettings::LogLevel::Verbose) ||
        value > static_cast<int>(AnalyticsModuleSettings::LogLevel::Suppress))
        throw std::out_of_range("adjustLogLevel: " + std::to_string(value) + " is not a log level");
    // The client numbers the same levels from 1.
    return static_cast<Sdk::LogLevel>(value + 1);
}

std::vector<std::string> LoadProgressionEventsTracked()
{
    const std::string stored =
        Engine::PlayerPrefs::GetString(AdjustAdapterEnabled::PROGRESSION_EVENTS_TRACKED_KEY, "{}");
    try
    {
        // A stored empty text is read like a missing key, as an empty list. Only a ShapeError is
        // turned into an empty list here; other exceptions leave the constructor.
        return JsonListUtility::FromJson<std::string>(stored.empty() ? "{}" : stored);
    }
    catch (const JsonFields::ShapeError& error)
    {
        // The list only prevents repeats; losing it must not stop the attribution service.
        AnalyticsDebug::LogError(std::string(AdjustAdapterEnabled::PROGRESSION_EVENTS_TRACKED_KEY) +
                                 " is unreadable (" + error.what() + "); starting with an empty list");
        return {};
    }
}
}  // namespace

AdjustAdapterEnabled::AdjustAdapterEnabled(std::shared_ptr<const AnalyticsModuleSettings> settings,
                                           std::shared_ptr<AnalyticsModuleTracker> analyticsTracker,
                                           AttributionChanged onAttributionChanged)
    : m_settings(std::move(settings)),
      m_analyticsTracker(std::move(analyticsTracker)),
      m_progressionEventsTracked(LoadProgressionEventsTracked()),
      m_relay(std::make_shared<Relay>())
{
    // The Relay gets its own callback and delay, so the coroutines never need the adapter itself.
    // The delay is read through m_settings because the settings parameter has already been moved
    // from.
    m_relay->onAttributionChanged = std::move(onAttributionChanged);
    m_relay->simulateDelaySeconds = m_settings->simulateDelayForInstallParameters;
}

AdjustAdapterEnabled::~AdjustAdapterEnabled()
{
    // Cleared before the cancel, so that whatever resumes because of it already sees the adapter
    // as gone.
    m_relay->alive = false;
    // Ends the relay's wait so its coroutine finishes instead of waiting forever.
    m_relay->attributionChangedCompletion.TrySetCanceled();
}

void AdjustAdapterEnabled::Initialize(const std::shared_ptr<InstallParameters>& installParameters)
{
    AnalyticsDebug::Log("Initialize Adjust");
    Engine::GameObject* sdkObject = Engine::GameObject::Create("Adjust");
    sdkObject->AddComponent<Sdk::AttributionSdk>();
    // The object that carries the client must survive scene changes, since attributions and deep
    // links can arrive long after start.
    Engine::Object::DontDestroyOnLoad(sdkObject);

    // An invalid environment or log level throws while the configuration is built, before a
    // coroutine is launched or the client started.
    Sdk::AttributionConfig config(m_settings->adjustAppToken().value_or(""),
                                  ToSdkEnvironment(m_settings->adjustEnvironment), true);
    config.SetLogLevel(ToSdkLogLevel(m_settings->adjustLogLevel));
    config.SetSendInBackground(true);
    config.SetEventBufferingEnabled(true);
    std::weak_ptr<Relay> weakRelay = m_relay;
    config.SetDeferredDeeplinkDelegate(
        [this, weakRelay](const std::string& url)
        {
            // The lambda uses this, which is valid only while alive is set. Locking the weak
            // pointer is not enough, because a waiting coroutine can keep the Relay longer than
            // the adapter lives.
            if (auto relay = weakRelay.lock(); relay && relay->alive) DeferredDeeplinkReceived.Invoke(url);
        },
        "Adjust");
    config.SetUrlStrategy("india");
    config.SetNeedsCost(true);
    config.SetAttributionChangedDelegate(
        [weakRelay](const Sdk::AttributionRecord& attribution)
        {
            if (auto relay = weakRelay.lock()) AttributionChangedDelegate(relay, attribution);
        },
        sdkObject->name());

    // The cast comes before the multiplication, so a fraction of a second is dropped: 2.5 would
    // give 2000 milliseconds, not 2500.
    const int timeoutMilliseconds = static_cast<int>(m_settings->maxWaitForInstallParameters) * 1000;
    CheckForAttributionTimeout(m_relay, timeoutMilliseconds, installParameters).Forget();
    SynchronizeAttributionChangedWithMainThread(m_relay).Forget();
    // Started last: the relay loop replaces the completion when it begins, so an attribution
    // delivered before that would be lost.
    Sdk::AttributionSdk::Start(config);
}

Tasks::Task<void> AdjustAdapterEnabled::CheckForAttributionTimeout(
    std::shared_ptr<Relay> relay, int milliseconds, std::shared_ptr<InstallParameters> installParameters)
{
    // The parameters are taken by value, so the coroutine's frame owns the Relay and the install
    // parameters throughout this wait.
    co_await Tasks::Delay(milliseconds);
    // An attribution on its way to the module will make the parameters sendable itself.
    if (relay->alive && !relay->attributionChangedCompletion.IsCompleted()) installParameters->Timeout();
}

Tasks::Task<void> AdjustAdapterEnabled::SynchronizeAttributionChangedWithMainThread(
    std::shared_ptr<Relay> relay)
{
    while (relay->alive)
    {
        // A fresh completion opens the way for the next attribution. From the moment one is set
        // until the loop returns here, further ones are dropped: with a delay of 2 seconds, a
        // second attribution 1 second after the first is lost, while one after the hand-over is
        // accepted.
        relay->attributionChangedCompletion = {};
        const std::shared_ptr<IAttributionData> attribution =
            co_await relay->attributionChangedCompletion.GetTask();
        // Here the multiplication comes before the cast, so fractions count: 0.5 seconds waits 500
        // milliseconds.
        co_await Tasks::Delay(static_cast<int>(relay->simulateDelaySeconds * 1000.0f));
        // The adapter may have been destroyed during the delay, and the callback leads into the
        // module that owns it.
        if (!relay->alive) co_return;
        try
        {
            relay->onAttributionChanged(*attribution);
        }
        catch (...)
        {
            // The relay runs for the life of the application: one failed hand-over must not end it.
            AnalyticsDebug::LogException(std::current_exception());
        }
    }
}

void AdjustAdapterEnabled::AttributionChangedDelegate(const std::shared_ptr<Relay>& relay,
                                                      const Sdk::AttributionRecord& attribution)
{
    // One attribution at a time: one that arrives while the previous is still being handed over is dropped.
    if (relay->attributionChangedCompletion.IsCompleted()) return;
    relay->attributionChangedCompletion.TrySetResult(std::make_shared<AdjustAttributionWrapper>(attribution));
}

bool AdjustAdapterEnabled::MaySend(const std::string& eventName, bool isProgressionEvent) const
{
    if (!isProgressionEvent) return true;
    // The day limit is inclusive: with a limit of 3, an unsent progression event passes on day 3
    // and is refused on day 4.
    return m_analyticsTracker->daysAfterInstall() <= MaxProgressionDay &&
           std::find(m_progressionEventsTracked.begin(), m_progressionEventsTracked.end(), eventName) ==
               m_progressionEventsTracked.end();
}

void AdjustAdapterEnabled::TrackEvent(const std::string& eventName, const ObjectMap& parameters)
{
    const bool isProgressionEvent = ParseProgressionEvent(eventName).has_value();
    if (!MaySend(eventName, isProgressionEvent)) return;

    Sdk::AttributionEvent sdkEvent(eventName);
    for (const auto& entry : parameters)
    {
        if (std::holds_alternative<std::monostate>(entry.value))
        {
            // A value that is not set is sent as the text null, so its key still reaches the
            // service.
            sdkEvent.AddCallbackParameter(entry.key, "null");
            continue;
        }
        // AppendText adds to the buffer, so the previous parameter's text must be cleared first.
        // The member keeps its capacity between events.
        m_parameterText.clear();
        AppendText(m_parameterText, entry.value);
        sdkEvent.AddCallbackParameter(entry.key, m_parameterText);
    }
    Sdk::AttributionSdk::TrackEvent(sdkEvent);

    if (isProgressionEvent)
    {
        // Recorded only after the client has taken the event, so a failure before this point
        // leaves the event free to be sent later. The whole list is written again each time.
        m_progressionEventsTracked.push_back(eventName);
        Engine::PlayerPrefs::SetString(PROGRESSION_EVENTS_TRACKED_KEY,
                                       JsonListUtility::ToJson(m_progressionEventsTracked, false));
    }
}

void AdjustAdapterEnabled::AdRevenueTracked(std::optional<double> revenue,
                                            const std::string& adRevenueNetwork,
                                            const std::string& adRevenueUnit,
                                            const std::string& adRevenuePlacement)
{
    Sdk::AttributionAdRevenue adRevenue("ironsource_sdk");
    // A missing revenue is reported as 0.0, so the network, unit and placement still go out.
    adRevenue.SetRevenue(revenue.value_or(0.0), "USD");
    adRevenue.SetAdRevenueNetwork(adRevenueNetwork);
    adRevenue.SetAdRevenueUnit(adRevenueUnit);
    adRevenue.SetAdRevenuePlacement(adRevenuePlacement);
    Sdk::AttributionSdk::TrackAdRevenue(adRevenue);
}
}  // namespace Orvane::Analytics
