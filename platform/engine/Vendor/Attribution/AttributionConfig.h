/*
 * Holds the values the game hands to the attribution client: a configuration for
 * AttributionSdk::Start, and event and ad revenue descriptions for its tracking calls. The classes
 * only store what they are given, without checking it. AttributionSdk copies each object it
 * receives, so changing a configuration after Start has no effect until Start is called again.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vendor/Attribution/AttributionRecord.h"

namespace Engine::Vendor::Attribution
{
// AttributionSdk journals these as "sandbox" and "production"; its ToString maps every value but
// Production to "sandbox", so a new enumerator needs a case there.
enum class Environment
{
    Sandbox,
    Production,
};

/// The service's log levels (1 is the most talkative).
enum class LogLevel
{
    // The numbers are explicit because the start line of the journal stores the level as an
    // integer, for example 3 for Info; renumbering would change what existing journals mean.
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7,
};

/// What the game configures before starting the service.
class AttributionConfig
{
public:
    using AttributionChanged = std::function<void(const AttributionRecord&)>;
    using DeferredDeeplink = std::function<void(const std::string&)>;

    // The token, environment and suppress flag have no setters, so they are fixed here. An empty
    // token is accepted and shows up as appTokenSet false in the start record.
    AttributionConfig(std::string appToken, Environment environment, bool allowSuppressLogLevel)
        : _appToken(std::move(appToken)),
          _environment(environment),
          _allowSuppressLogLevel(allowSuppressLogLevel)
    {
    }

    void SetLogLevel(LogLevel level) { _logLevel = level; }
    void SetSendInBackground(bool enabled) { _sendInBackground = enabled; }
    void SetEventBufferingEnabled(bool enabled) { _eventBuffering = enabled; }
    /// `callbackObjectName` names the scene object the callback is delivered through.
    void SetDeferredDeeplinkDelegate(DeferredDeeplink callback, std::string callbackObjectName = "Adjust")
    {
        // An empty function clears the delegate: AttributionSdk::Update tests it before calling,
        // and the deep link is then only journalled.
        _deferredDeeplink = std::move(callback);
        _deeplinkObjectName = std::move(callbackObjectName);
    }
    void SetUrlStrategy(std::string strategy) { _urlStrategy = std::move(strategy); }
    /// Attributions carry cost data only when asked for.
    void SetNeedsCost(bool needsCost) { _needsCost = needsCost; }
    // The record reaches the callback by reference to a local of AttributionSdk::Update, so a
    // callback that needs it later must copy it.
    void SetAttributionChangedDelegate(AttributionChanged callback, std::string callbackObjectName = "Adjust")
    {
        _attributionChanged = std::move(callback);
        _attributionObjectName = std::move(callbackObjectName);
    }

    const std::string& appToken() const { return _appToken; }
    Environment environment() const { return _environment; }
    bool allowSuppressLogLevel() const { return _allowSuppressLogLevel; }
    LogLevel logLevel() const { return _logLevel; }
    bool sendInBackground() const { return _sendInBackground; }
    bool eventBuffering() const { return _eventBuffering; }
    const std::string& urlStrategy() const { return _urlStrategy; }
    bool needsCost() const { return _needsCost; }
    // The delegate getters return references into this object, which may hold an empty function;
    // test before calling.
    const DeferredDeeplink& deferredDeeplinkDelegate() const { return _deferredDeeplink; }
    const std::string& deeplinkObjectName() const { return _deeplinkObjectName; }
    const AttributionChanged& attributionChangedDelegate() const { return _attributionChanged; }
    const std::string& attributionObjectName() const { return _attributionObjectName; }

private:
    std::string _appToken;
    Environment _environment;
    bool _allowSuppressLogLevel;
    LogLevel _logLevel = LogLevel::Info;
    bool _sendInBackground = false;
    bool _eventBuffering = false;
    std::string _urlStrategy;
    bool _needsCost = false;
    DeferredDeeplink _deferredDeeplink;
    // Stays empty until the delegate setter runs, since the default name belongs to the setter's
    // parameter. AttributionSdk writes both object names to its journal and calls the delegates
    // directly.
    std::string _deeplinkObjectName;
    AttributionChanged _attributionChanged;
    std::string _attributionObjectName;
};

/// An event to send: its token and callback parameters in the order added.
class AttributionEvent
{
public:
    explicit AttributionEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}
    void AddCallbackParameter(std::string key, std::string value)
    {
        // Appends without looking for the key, so adding "a" twice keeps both pairs in order.
        _callbackParameters.emplace_back(std::move(key), std::move(value));
    }
    const std::string& eventToken() const { return _eventToken; }
    const std::vector<std::pair<std::string, std::string>>& callbackParameters() const
    {
        return _callbackParameters;
    }

private:
    std::string _eventToken;
    std::vector<std::pair<std::string, std::string>> _callbackParameters;
};

/// Revenue of one shown ad, reported for an ad-mediation source.
class AttributionAdRevenue
{
public:
    explicit AttributionAdRevenue(std::string source) : _source(std::move(source)) {}
    // Amount and currency are set together so that neither can be changed while the other keeps a
    // value from an earlier call.
    void SetRevenue(double amount, std::string currency)
    {
        _revenue = amount;
        _currency = std::move(currency);
    }
    void SetAdRevenueNetwork(std::string network) { _network = std::move(network); }
    void SetAdRevenueUnit(std::string unit) { _unit = std::move(unit); }
    void SetAdRevenuePlacement(std::string placement) { _placement = std::move(placement); }

    const std::string& source() const { return _source; }
    double revenue() const { return _revenue; }
    const std::string& currency() const { return _currency; }
    const std::string& adRevenueNetwork() const { return _network; }
    const std::string& adRevenueUnit() const { return _unit; }
    const std::string& adRevenuePlacement() const { return _placement; }

private:
    std::string _source;
    // An object whose setters were not called reports 0.0 and empty texts, and the journal line
    // carries those values rather than leaving the members out.
    double _revenue = 0.0;
    std::string _currency;
    std::string _network;
    std::string _unit;
    std::string _placement;
};
}  // namespace Engine::Vendor::Attribution
