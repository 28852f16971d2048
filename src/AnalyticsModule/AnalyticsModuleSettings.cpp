/*
 * Builds the settings object from JSON and decides where that JSON comes from. Load prefers a
 * loader installed through SetLoader and otherwise asks the engine's resources for the asset.
 * FromJson starts from an object holding the defaults, overwrites the members it finds, and then
 * resolves each tracker name through TrackerRegistry. Names are looked up during that call, so a
 * tracker registered later is not picked up by settings already read. IsValid is a separate check
 * that parsing does not run.
 */
#include "AnalyticsModule/AnalyticsModuleSettings.h"

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "AnalyticsModule/UserData/JsonFields.h"
#include "engine/Assets/Resources.h"
#include "engine/DataError.h"
#include "engine/Runtime.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace Orvane::Analytics
{
namespace
{
using Json = nlohmann::ordered_json;

// Set for one session (a test's settings); the next session reads the file again.
struct InstalledSettingsLoader
{
    // Empty means that nothing is installed; Load tests for exactly that.
    AnalyticsModuleSettings::Loader loader;
};

// Hands out a reference, so SetLoader can assign through it and Load sees the change. The holder
// belongs to the Runtime rather than being a static of this file, which ties an installed loader
// to that Runtime.
AnalyticsModuleSettings::Loader& InstalledLoader()
{
    return Engine::Runtime::Owned<InstalledSettingsLoader>().loader;
}

// Empty text counts as blank too, because the loop then finds nothing to object to.
bool IsBlank(const std::string& text)
{
    // The characters are taken as unsigned because std::isspace is undefined for negative values,
    // which plain char can give for non-ASCII bytes.
    for (unsigned char c : text)
    {
        if (!std::isspace(c)) return false;
    }
    return true;
}

// A missing or null member leaves the field as it was, so an unset token stays nullopt. A stored
// empty string does set the field, which is why IsValid tests for both an absent and a blank
// token.
void ReadOptionalString(const Json& json, const char* name, std::optional<std::string>& field)
{
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_string()) throw JsonFields::ShapeError(name, "a string");
    field = it->get<std::string>();
}

// The names must be listed in the order of the enumerators, counting from 0 without gaps, since
// the position in the list becomes the value. "Warn" is the fourth log level name, so value is 3
// when it matches, which is LogLevel::Warn.
template <typename Enum>
void ReadEnum(const Json& json, const char* name, std::initializer_list<const char*> names, Enum& field)
{
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    // A number with a fraction part, even 1.0, is not an integer to the JSON library and ends in
    // the error at the bottom.
    if (it->is_number_integer())
    {
        // Kept as stored even when out of range: the adapter reports that when it configures the service.
        field = static_cast<Enum>(it->get<std::int32_t>());
        return;
    }
    if (it->is_string())
    {
        int value = 0;
        for (const char* member : names)
        {
            // The comparison is exact, so "production" does not match "Production".
            if (it->get<std::string>() == member)
            {
                field = static_cast<Enum>(value);
                return;
            }
            ++value;
        }
    }
    // Reached by an unknown name and by any other JSON type. For the environment the text reads:
    // an integer or one of "Development" "Production".
    std::string expected = "an integer or one of";
    for (const char* member : names) expected += std::string(" \"") + member + "\"";
    throw JsonFields::ShapeError(name, expected);
}

}  // namespace

// Looks only at enabled services, so a blank key of a disabled one is no error. Returns true when
// nothing was found.
bool AnalyticsModuleSettings::IsValid(std::vector<std::string>& errors)
{
    m_errors.clear();
    m_errors.reserve(3);
    if (isAmplitudeEnabled() && IsBlank(amplitudeApiKey)) m_errors.emplace_back("Invalid Amplitude key");
    // The Firebase configuration file is checked by the build of the platform, not here.
    if (isAdjustEnabled() && (!adjustAppToken() || IsBlank(*adjustAppToken())))
        m_errors.emplace_back("Adjust app token cannot be empty");
    // Assignment replaces whatever the caller's list held, so results of repeated calls do not
    // pile up.
    errors = m_errors;
    return m_errors.empty();
}

std::shared_ptr<AnalyticsModuleSettings> AnalyticsModuleSettings::FromJson(const Json& json,
                                                                           const std::string& source)
{
    auto settings = std::make_shared<AnalyticsModuleSettings>();
    try
    {
        // Checked first, so that the member reads below can rely on having an object.
        JsonFields::RequireObject(json, "");
        using namespace JsonFields;
        ReadFloat(json, {"maxSessionPauseTime"}, settings->maxSessionPauseTime);
        ReadBool(json, {"enableAmplitudeAndroid"}, settings->enableAmplitudeAndroid);
        ReadBool(json, {"enableAmplitudeIos"}, settings->enableAmplitudeIos);
        ReadString(json, {"amplitudeApiKey"}, settings->amplitudeApiKey);
        ReadBool(json, {"enableAmplitudeLogs"}, settings->enableAmplitudeLogs);
        ReadBool(json, {"trackCarrier"}, settings->trackCarrier);
        ReadBool(json, {"trackAdvertisingId"}, settings->trackAdvertisingId);
        ReadBool(json, {"trackCity"}, settings->trackCity);
        ReadBool(json, {"trackIPAddress"}, settings->trackIPAddress);
        ReadBool(json, {"trackIDFV"}, settings->trackIDFV);
        ReadBool(json, {"trackIDFA"}, settings->trackIDFA);
        ReadBool(json, {"trackCountry"}, settings->trackCountry);
        ReadBool(json, {"enableFirebaseAndroid"}, settings->enableFirebaseAndroid);
        ReadBool(json, {"enableFirebaseIOS"}, settings->enableFirebaseIOS);
        ReadBool(json, {"enableAdjustAndroid"}, settings->enableAdjustAndroid);
        ReadBool(json, {"enableAdjustIos"}, settings->enableAdjustIos);
        ReadOptionalString(json, "adjustIosAppToken", settings->adjustIosAppToken);
        ReadOptionalString(json, "adjustAndroidAppToken", settings->adjustAndroidAppToken);
        ReadEnum(json, "adjustEnvironment", {"Development", "Production"}, settings->adjustEnvironment);
        ReadEnum(json, "adjustLogLevel", {"Verbose", "Debug", "Info", "Warn", "Error", "Assert", "Suppress"},
                 settings->adjustLogLevel);
        ReadOptionalString(json, "adjustSigSdkFile", settings->adjustSigSdkFile);
        ReadFloat(json, {"maxWaitForInstallParameters"}, settings->maxWaitForInstallParameters);
        ReadFloat(json, {"simulateDelayForInstallParameters"}, settings->simulateDelayForInstallParameters);
    }
    catch (const JsonFields::ShapeError& error)
    {
        // The readers know only the member's path. The source is added here so that the message
        // tells which asset to correct.
        throw Engine::DataError(source, error.Path(), "expected " + error.Expected());
    }

    auto trackers = json.find("trackers");
    if (trackers != json.end() && !trackers->is_null())
    {
        // Unlike an unknown tracker name, a wrong shape is fatal: it throws and no settings are
        // returned.
        if (!trackers->is_array())
            throw Engine::DataError(source, "trackers", "expected an array of tracker names");
        for (std::size_t i = 0; i < trackers->size(); ++i)
        {
            const Json& entry = (*trackers)[i];
            // The index counts entries as written, including those left out. If the second of
            // three names is unknown, the log says trackers[1] and the settings end up with two
            // trackers, in their written order.
            const std::string path = "trackers[" + std::to_string(i) + "]";
            if (!entry.is_string()) throw Engine::DataError(source, path, "expected a tracker name");
            auto tracker = TrackerRegistry::Get(entry.get<std::string>());
            if (!tracker)
            {
                // A tracker whose module is not part of this build: the others still work.
                AnalyticsDebug::LogError(source + ": " + path + ": no tracker is registered as \"" +
                                         entry.get<std::string>() + "\"; it is left out");
                continue;
            }
            settings->trackers.push_back(std::move(tracker));
        }
    }
    return settings;
}

std::shared_ptr<AnalyticsModuleSettings> AnalyticsModuleSettings::Load()
{
    // An installed loader replaces the asset completely; its result is returned as it is, without
    // a fallback to the file.
    if (const auto& loader = InstalledLoader()) return loader();

    return Engine::Resources::Load<AnalyticsModuleSettings>(ResourcePath);
}

void AnalyticsModuleSettings::SetLoader(Loader loader)
{
    InstalledLoader() = std::move(loader);
}
}  // namespace Orvane::Analytics
