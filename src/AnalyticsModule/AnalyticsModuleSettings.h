#pragma once

#include "AnalyticsModule/Trackers/AScriptableTracker.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Analytics
{
/// The settings asset "Analytics/Settings": which services are enabled, the attribution service's
/// configuration, the session pause threshold, the wait for install parameters and the trackers. The values
/// here are those of a newly made asset; the shipped ones are in assets/resources/Analytics/Settings.json.
class AnalyticsModuleSettings
{
public:
    enum class EnvironmentType : std::int32_t
    {
        Development = 0,
        Production = 1,
    };

    enum class LogLevel : std::int32_t
    {
        Verbose = 0,
        Debug = 1,
        Info = 2,
        Warn = 3,
        Error = 4,
        Assert = 5,
        Suppress = 6,
    };

    static constexpr const char* ResourcePath = "Analytics/Settings";

    /// Seconds a paused session may stay paused and still continue on resume.
    float maxSessionPauseTime = 300.0f;
    bool enableAmplitudeAndroid = true;
    bool enableAmplitudeIos = true;
    std::string amplitudeApiKey;
    bool enableAmplitudeLogs = false;
    bool trackCarrier = false;
    bool trackAdvertisingId = true;
    bool trackCity = true;
    bool trackIPAddress = true;
    bool trackIDFV = true;
    bool trackIDFA = true;
    bool trackCountry = true;
    bool enableFirebaseAndroid = false;
    bool enableFirebaseIOS = false;
    bool enableAdjustAndroid = true;
    bool enableAdjustIos = true;
    /// The attribution service's app tokens; their values live only in the asset.
    std::optional<std::string> adjustIosAppToken;
    std::optional<std::string> adjustAndroidAppToken;
    EnvironmentType adjustEnvironment = EnvironmentType::Development;
    LogLevel adjustLogLevel = LogLevel::Verbose;
    /// Path of the attribution service's signature file; not read at run time.
    std::optional<std::string> adjustSigSdkFile;
    /// Seconds to hold events back for the attribution before sending them without it.
    float maxWaitForInstallParameters = 10.0f;
    /// Seconds added before each attribution is handed on (for testing slow attributions).
    float simulateDelayForInstallParameters = 0.0f;
    std::vector<std::shared_ptr<AScriptableTracker>> trackers;

    // The build is the Android one: these read the Android fields.
    bool isAmplitudeEnabled() const { return enableAmplitudeAndroid; }
    bool isFirebaseEnabled() const { return enableFirebaseAndroid; }
    bool isAdjustEnabled() const { return enableAdjustAndroid; }
    const std::optional<std::string>& adjustAppToken() const { return adjustAndroidAppToken; }

    /// Checks what the settings editor reports: a missing Amplitude key or attribution app token for an
    /// enabled service. Nothing calls it at run time.
    bool IsValid(std::vector<std::string>& errors);

    /// Reads the settings from their JSON form. Missing members keep the defaults above; a member of the
    /// wrong type throws Engine::DataError naming `source` and the member. Tracker names that no tracker is
    /// registered under are logged as errors and left out.
    static std::shared_ptr<AnalyticsModuleSettings> FromJson(const nlohmann::ordered_json& json,
                                                             const std::string& source);

    using Loader = std::function<std::shared_ptr<AnalyticsModuleSettings>()>;
    /// The settings asset. Reads assets/resources/Analytics/Settings.json (below the directory named by
    /// KK_SOURCE_DIR when set, else the working directory) unless a loader has been installed.
    /// Throws Engine::DataError when the asset is missing or unreadable.
    static std::shared_ptr<AnalyticsModuleSettings> Load();
    /// Replaces where Load reads from (the resources loader, or a test's settings) for the live Runtime;
    /// nullptr restores the file.
    static void SetLoader(Loader loader);

private:
    std::vector<std::string> m_errors;
};
}  // namespace Orvane::Analytics
