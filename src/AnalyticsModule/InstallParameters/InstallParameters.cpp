/*
 * Records where an install came from, stores it, and ends the wait of whoever holds events back
 * for it. An attribution fills the snapshots, is saved, and then completes the wait; a stored
 * record reaches the same state through ReadMembers and OnAfterDeserialize. Both paths hang on
 * m_haveBeenReceived, which also decides whether Populate adds anything.
 */
#include "AnalyticsModule/InstallParameters/InstallParameters.h"

#include "AnalyticsModule/UserData/JsonFields.h"

namespace Orvane::Analytics
{
InstallParameters::InstallParameters() = default;

void InstallParameters::InitializeUserData()
{
    m_adjustInit = FromAdjust("init");
    m_adjustAct = FromAdjust("act");
    m_appsFlyerConversionData = AppsFlyerConversionData::Load();
}

void InstallParameters::Populate(ObjectMap& map)
{
    if (!m_haveBeenReceived) return;
    m_adjustInit.Populate(map);
    m_adjustAct.Populate(map);
    if (m_appsFlyerConversionData.exists)
        m_appsFlyerConversionData.Populate(map);
    else
        m_adjustInit.PopulateSimulatedAppsFlyerConversionData(map);
}

void InstallParameters::Timeout()
{
    // The received flag stays false, so canBeSent turns true while Populate still adds nothing,
    // and an attribution arriving later is still kept as "init".
    m_canBeSentCompletion.TrySetCompleted();
}

void InstallParameters::UpdateWithAttribution(const IAttributionData& attribution)
{
    // The flag is stored with the record, so once it is restored in a later launch, new
    // attributions change only "act".
    if (!m_haveBeenReceived)
    {
        m_adjustInit.UpdateWithAttributionData(attribution);
        m_haveBeenReceived = true;
    }
    m_adjustAct.UpdateWithAttributionData(attribution);
    Save();
    // Last: whoever waits for the parameters resumes inside this call and must see the whole record.
    m_canBeSentCompletion.TrySetCompleted();
}

void InstallParameters::WriteMembers(nlohmann::ordered_json& json) const
{
    json["m_adjustInit"] = m_adjustInit.ToJson();
    json["m_adjustAct"] = m_adjustAct.ToJson();
    json["m_appsFlyerConversionData"] = m_appsFlyerConversionData.ToJson();
    json["m_haveBeenReceived"] = m_haveBeenReceived;
}

void InstallParameters::ReadMembers(const nlohmann::ordered_json& json)
{
    // When ReadObject yields no object, the snapshot keeps the values it already has.
    if (const auto* init = JsonFields::ReadObject(json, "m_adjustInit")) m_adjustInit.ReadJson(*init);
    if (const auto* act = JsonFields::ReadObject(json, "m_adjustAct")) m_adjustAct.ReadJson(*act);
    if (const auto* data = JsonFields::ReadObject(json, "m_appsFlyerConversionData"))
        m_appsFlyerConversionData.ReadJson(*data);
    JsonFields::ReadBool(json, {"m_haveBeenReceived"}, m_haveBeenReceived);
}

void InstallParameters::OnAfterDeserialize()
{
    if (m_haveBeenReceived) m_canBeSentCompletion.TrySetCompleted();
}
}  // namespace Orvane::Analytics
