#pragma once

#include <stdexcept>
#include <string_view>

namespace Orvane::UserConsent
{
/// The player's answer in a consent popup.
enum class EConsent
{
    DENY = 0,
    ACCEPT = 1,
    /// Closed without answering: the stored consent stays as it was.
    CANCEL = 2,
};

/// "DENY", "ACCEPT" or "CANCEL"; std::out_of_range for any other value.
constexpr std::string_view ToString(EConsent consent)
{
    switch (consent)
    {
        case EConsent::DENY:
            return "DENY";
        case EConsent::ACCEPT:
            return "ACCEPT";
        case EConsent::CANCEL:
            return "CANCEL";
    }
    throw std::out_of_range("EConsent value out of range");
}
}  // namespace Orvane::UserConsent
