#pragma once

#include "AnalyticsModule/Trackers/AScriptableTracker.h"
#include "AnalyticsModule/UserData/UserDataLoader.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Orvane::Analytics
{
/// A tracker with a persisted record of type `TUserData`, stored under `playerPrefsKey()`.
template <typename TUserData>
class AScriptableTrackerOf : public AScriptableTracker
{
    static_assert(std::is_base_of_v<AUserData, TUserData>, "the record must derive from AUserData");

public:
    /// The player setting the record lives under.
    virtual std::string playerPrefsKey() const = 0;

    AUserData& GetUserData() override { return userData(); }

protected:
    /// The record, loaded (or created) on first use.
    TUserData& userData()
    {
        if (!m_userData) m_userData = UserDataLoader::Load<TUserData>(playerPrefsKey());
        return *m_userData;
    }
    void setUserData(std::unique_ptr<TUserData> record) { m_userData = std::move(record); }
    bool hasLoadedUserData() const noexcept { return m_userData != nullptr; }

    /// Reused by the tracker for the events it builds.
    ObjectMap eventData;

private:
    std::unique_ptr<TUserData> m_userData;
};
}  // namespace Orvane::Analytics
