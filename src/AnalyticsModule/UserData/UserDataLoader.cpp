/*
 * Holds the steps of Load that do not depend on the record type: fetch the stored text, parse it
 * into a record, log a rejected one, and build and store a replacement.
 */
#include "AnalyticsModule/UserData/UserDataLoader.h"

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/UserData/JsonFields.h"
#include "engine/PlayerPrefs.h"

#include <fmt/format.h>

namespace Orvane::Analytics
{
std::string UserDataLoader::ReadStored(const std::string& playerPrefsKey)
{
    return Engine::PlayerPrefs::GetString(playerPrefsKey, "");
}

bool UserDataLoader::TryRead(AUserData& record, const std::string& json)
{
    try
    {
        // Only ShapeError is turned into false; other exceptions pass through to the caller of
        // Load.
        record.FromJson(json);
        return true;
    }
    catch (const JsonFields::ShapeError&)
    {
        AnalyticsDebug::LogError("Old user, but serialization failed!");
        return false;
    }
}

void UserDataLoader::LogNotValid(const AUserData& record)
{
    AnalyticsDebug::LogError("Old user, but data is not valid!\nuserData: " + record.ToString());
}

void UserDataLoader::CreateNew(AUserData& record, const std::string& playerPrefsKey)
{
    record.InitializeUserData();
    // Must come before Save, which uses this member as the name of the setting to write.
    record.playerPrefsKey = playerPrefsKey;
    record.Save();
    AnalyticsDebug::Log(fmt::format("Creating new user ({0})\n{1}", playerPrefsKey, record.ToString()));
}
}  // namespace Orvane::Analytics
