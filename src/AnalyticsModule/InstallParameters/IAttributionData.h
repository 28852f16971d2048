#pragma once

#include <optional>
#include <string>

namespace Orvane::Analytics
{
/// One attribution of the install as the attribution service reports it; any field may be absent.
class IAttributionData
{
public:
    virtual ~IAttributionData() = default;
    virtual std::optional<std::string> Adid() const = 0;
    virtual std::optional<std::string> Network() const = 0;
    virtual std::optional<std::string> Adgroup() const = 0;
    virtual std::optional<std::string> Campaign() const = 0;
    virtual std::optional<std::string> Creative() const = 0;
    virtual std::optional<std::string> ClickLabel() const = 0;
    virtual std::optional<std::string> TrackerName() const = 0;
    virtual std::optional<std::string> TrackerToken() const = 0;
    virtual std::optional<std::string> CostType() const = 0;
    virtual std::optional<double> CostAmount() const = 0;
    virtual std::optional<std::string> CostCurrency() const = 0;
};
}  // namespace Orvane::Analytics
