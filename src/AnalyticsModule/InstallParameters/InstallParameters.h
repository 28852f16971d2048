#pragma once

#include "AnalyticsModule/InstallParameters/AppsFlyerConversionData.h"
#include "AnalyticsModule/InstallParameters/FromAdjust.h"
#include "AnalyticsModule/InstallParameters/IAttributionData.h"
#include "AnalyticsModule/InstallParameters/TaskCompletionSource.h"
#include "AnalyticsModule/UserData/AUserData.h"

namespace Orvane::Analytics
{
/// Where the install came from, as the attribution service reported it: the first attribution ever and the
/// latest one. Events are held back until this has arrived or its wait has timed out (`canBeSent`).
class InstallParameters : public AUserData
{
public:
    static constexpr const char* PLAYER_PREFS_KEY = "Analytics_InstallParameters";

    InstallParameters();

    bool haveBeenReceived() const noexcept { return m_haveBeenReceived; }
    /// Received, or the wait for it has ended.
    bool canBeSent() const { return m_haveBeenReceived || m_canBeSentCompletion.IsCompleted(); }
    /// Completes when `canBeSent` becomes true.
    Tasks::Task<void> waitUntilCanBeSent() const { return m_canBeSentCompletion.task(); }

    void InitializeUserData() override;
    bool IsValid() override { return true; }
    /// Adds both snapshots and the conversion data (or the entries simulated from the first attribution);
    /// nothing before an attribution has arrived.
    void Populate(ObjectMap& map) override;

    /// Ends the wait without an attribution; nothing is stored, so the next launch waits again.
    void Timeout();
    /// Ends the wait as cancelled (its owner is going away); a wait that already ended is left as it is.
    void AbandonWait() { m_canBeSentCompletion.TrySetCanceled(); }
    /// Keeps the first attribution as "init" and every attribution as "act", then stores the record.
    void UpdateWithAttribution(const IAttributionData& attribution);

    const FromAdjust& adjustInit() const noexcept { return m_adjustInit; }
    const FromAdjust& adjustAct() const noexcept { return m_adjustAct; }
    const AppsFlyerConversionData& appsFlyerConversionData() const noexcept
    {
        return m_appsFlyerConversionData;
    }

protected:
    void WriteMembers(nlohmann::ordered_json& json) const override;
    void ReadMembers(const nlohmann::ordered_json& json) override;
    void OnAfterDeserialize() override;

private:
    FromAdjust m_adjustInit{"init"};
    FromAdjust m_adjustAct{"act"};
    AppsFlyerConversionData m_appsFlyerConversionData;
    bool m_haveBeenReceived = false;
    TaskCompletionSource m_canBeSentCompletion;
};
}  // namespace Orvane::Analytics
