/*
 * Lets code that knows only IAttributionData read an attribution SDK record, by storing the record
 * and forwarding each accessor to one of its fields. Nothing is converted or renamed on the way;
 * simplifying network names, for instance, is left to the reader of the interface.
 */
#pragma once

#include "AnalyticsModule/InstallParameters/IAttributionData.h"
#include "engine/Vendor/Attribution/AttributionRecord.h"

namespace Orvane::Analytics
{
/// The attribution SDK's record seen as IAttributionData (a copy, so it outlives the SDK's callback).
class AdjustAttributionWrapper final : public IAttributionData
{
public:
    // Taken by value and then moved, so a caller can hand over a temporary cheaply or keep its own
    // record unchanged.
    explicit AdjustAttributionWrapper(Engine::Vendor::Attribution::AttributionRecord record)
        : m_record(std::move(record))
    {
    }

    // The accessors return by value, so a result stays usable after the wrapper is gone.
    std::optional<std::string> Adid() const override { return m_record.adid; }
    std::optional<std::string> Network() const override { return m_record.network; }
    std::optional<std::string> Adgroup() const override { return m_record.adgroup; }
    std::optional<std::string> Campaign() const override { return m_record.campaign; }
    std::optional<std::string> Creative() const override { return m_record.creative; }
    std::optional<std::string> ClickLabel() const override { return m_record.clickLabel; }
    std::optional<std::string> TrackerName() const override { return m_record.trackerName; }
    std::optional<std::string> TrackerToken() const override { return m_record.trackerToken; }
    std::optional<std::string> CostType() const override { return m_record.costType; }
    std::optional<double> CostAmount() const override { return m_record.costAmount; }
    std::optional<std::string> CostCurrency() const override { return m_record.costCurrency; }

private:
    Engine::Vendor::Attribution::AttributionRecord m_record;
};
}  // namespace Orvane::Analytics
