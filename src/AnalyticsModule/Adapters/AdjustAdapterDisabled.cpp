/*
 * Stands in for the attribution adapter by logging each skipped call. Initialize ends the wait for
 * install parameters at once through Timeout, because no attribution will come to end it.
 */
#include "AnalyticsModule/Adapters/AdjustAdapterDisabled.h"

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/InstallParameters/InstallParameters.h"

namespace Orvane::Analytics
{
void AdjustAdapterDisabled::Initialize(const std::shared_ptr<InstallParameters>& installParameters)
{
    AnalyticsDebug::Log("Skipping Adjust Initialization");
    installParameters->Timeout();
}

void AdjustAdapterDisabled::AdRevenueTracked(std::optional<double>, const std::string&, const std::string&,
                                             const std::string&)
{
    AnalyticsDebug::Log("Skipping Adjust Ad Revenue Tracked");
}
}  // namespace Orvane::Analytics
