// The trackers' stored records ("AnalyticsModule_User_Data", "NO_USER_DATA",
// "UserConsent_Analytics_UserData") and the install parameters ("Analytics_InstallParameters",
// "Analytics_Conversion_Data"): any stored text loads as a usable record (a new one when unreadable or
// invalid), and the record stores back as text that loads the same record.
#include <memory>

#include "AnalyticsModule/InstallParameters/AppsFlyerConversionData.h"
#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "AnalyticsModule/UserData/AnalyticsUserData.h"
#include "AnalyticsModule/UserData/EmptyUserData.h"
#include "AnalyticsModule/UserData/UserDataLoader.h"
#include "FuzzSupport.h"
#include "UserConsentModule/UserConsentUserData.h"
#include "engine/PlayerPrefs.h"

namespace
{
template <class T>
void LoadAndStoreBack(const std::string& key, const std::string& text)
{
    using Orvane::Analytics::UserDataLoader;
    Engine::PlayerPrefs::SetString(key, text);
    const std::unique_ptr<T> record = UserDataLoader::Load<T>(key);
    Fuzz::Require(record != nullptr && record->IsValid(), "the loader handed out an unusable record");
    const std::string stored = record->ToJson();
    Engine::PlayerPrefs::SetString(key, stored);
    const std::unique_ptr<T> again = UserDataLoader::Load<T>(key);
    Fuzz::Require(again->ToJson() == stored, "the record changed in a round trip");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::UseScratchDataDirectory();
    Fuzz::QuietLog quiet;
    const std::string text = Fuzz::Text(data, size);
    LoadAndStoreBack<Orvane::Analytics::AnalyticsUserData>("AnalyticsModule_User_Data", text);
    LoadAndStoreBack<Orvane::Analytics::EmptyUserData>("NO_USER_DATA", text);
    LoadAndStoreBack<Orvane::UserConsent::UserConsentUserData>("UserConsent_Analytics_UserData", text);
    LoadAndStoreBack<Orvane::Analytics::InstallParameters>(
        Orvane::Analytics::InstallParameters::PLAYER_PREFS_KEY, text);
    Engine::PlayerPrefs::SetString(Orvane::Analytics::AppsFlyerConversionData::PLAYER_PREFS_KEY, text);
    (void)Orvane::Analytics::AppsFlyerConversionData::Load();
    Engine::PlayerPrefs::DeleteAll();
    return 0;
}
