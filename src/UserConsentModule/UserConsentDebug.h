#pragma once

#include <string_view>

namespace Orvane::UserConsent
{
/// The consent module's log lines: the engine's information log with the module's tag in front.
class UserConsentDebug
{
public:
    /// Rich-text colour tag around the module's name; the message follows the closing tag directly.
    static constexpr std::string_view PREFIX = "<color=#DB8C83>[User Consent] </color>";

    UserConsentDebug() = delete;

    static void Log(std::string_view message);
};
}  // namespace Orvane::UserConsent
