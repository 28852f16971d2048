#pragma once

#include <string>

#include "Feature.Main.UserConsent/LegalLinkButton.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
/// Opens the privacy policy. Its button is the template field "_privacyPolicyButton".
class PrivacyPolicyButton final : public LegalLinkButton
{
public:
    PrivacyPolicyButton() = default;
    PrivacyPolicyButton(const PrivacyPolicyButton& other) = default;

    /// The privacy-policy address, from the consent module's settings ("m_privacyPolicyUrl"); a shipped
    /// document there becomes its file:// address (LegalDocumentAddress).
    static std::string PrivacyPolicyURL();

    std::string Url() const override { return PrivacyPolicyURL(); }
};
}  // namespace Quillfen::Common::Scripts::UI::Popups
