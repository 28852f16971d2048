#pragma once

#include <string>

#include "Feature.Main.UserConsent/LegalLinkButton.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
/// Opens the terms of service. Its button is the template field "_termsOfServiceButton".
class TermsOfServiceButton final : public LegalLinkButton
{
public:
    TermsOfServiceButton() = default;
    TermsOfServiceButton(const TermsOfServiceButton& other) = default;

    /// The terms-of-service address, from the consent module's settings ("m_termsOfServiceUrl"); a
    /// shipped document there becomes its file:// address (LegalDocumentAddress).
    static std::string TermsOfServiceURL();

    std::string Url() const override { return TermsOfServiceURL(); }
};
}  // namespace Quillfen::Common::Scripts::UI::Popups
