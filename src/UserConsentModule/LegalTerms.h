#pragma once

#include "UserConsentModule/AConsentArea.h"

namespace Orvane::UserConsent
{
/// Acceptance of the terms of service and the privacy policy. The popup has only an accept button.
class LegalTerms final : public AConsentArea
{
public:
    /// Version of the legal texts the stored acceptance refers to; a new version needs a new key.
    static constexpr const char* LEGAL_TEXT_VERSION = "1";

    explicit LegalTerms(UserConsentSettings& settings);

    std::string logName() const override { return "Legal Terms"; }
    std::string playerPrefsKey() const override { return "TOS_AND_PP_1_ACCEPTED"; }
    bool defaultConsent() const override { return false; }

    /// Shows the popup until the player accepts; finishes at once, showing nothing, when the terms
    /// were accepted before.
    Tasks::Task<void> ShowPopupAsync() override;
};
}  // namespace Orvane::UserConsent
