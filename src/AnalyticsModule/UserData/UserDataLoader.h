#pragma once

#include "AnalyticsModule/UserData/AUserData.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Orvane::Analytics
{
/// Loads a tracker's persisted record, replacing a missing, unreadable or invalid one with a new record that
/// is stored at once.
class UserDataLoader
{
public:
    template <typename T>
    static std::unique_ptr<T> Load(const std::string& playerPrefsKey)
    {
        static_assert(std::is_base_of_v<AUserData, T> && std::is_default_constructible_v<T>);
        const std::string json = ReadStored(playerPrefsKey);
        if (!json.empty())
        {
            auto record = std::make_unique<T>();
            if (TryRead(*record, json))
            {
                if (record->IsValid()) return record;
                LogNotValid(*record);
            }
        }
        auto record = std::make_unique<T>();
        CreateNew(*record, playerPrefsKey);
        return record;
    }

private:
    static std::string ReadStored(const std::string& playerPrefsKey);
    /// False (after logging) when the text cannot be read as the record.
    static bool TryRead(AUserData& record, const std::string& json);
    static void LogNotValid(const AUserData& record);
    static void CreateNew(AUserData& record, const std::string& playerPrefsKey);
};
}  // namespace Orvane::Analytics
