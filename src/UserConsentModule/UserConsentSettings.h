#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "UserConsentModule/TemplateReference.h"

namespace Orvane::UserConsent
{
class UserConsentTracker;

/// The settings asset "User Consent/Settings": the canvas and popup templates, the tracker, the text
/// iOS shows when it asks for tracking permission, and the legal addresses. The values here are those
/// of a newly made asset; the shipped ones are in assets/resources/User Consent/Settings.json.
class UserConsentSettings
{
public:
    static constexpr const char* MODULE_NAME = "User Consent";
    static constexpr const char* PATH_IN_RESOURCES = "User Consent";
    static constexpr const char* ASSET_NAME = "Settings";

    /// "User Consent/Settings".
    static std::string AssetPath();

    /// Reads the shipped asset from the resources. Throws Engine::DataError naming the file, the member
    /// and what was expected when the asset is missing or malformed.
    static std::unique_ptr<UserConsentSettings> Load();
    static std::unique_ptr<UserConsentSettings> FromJson(const nlohmann::ordered_json& json,
                                                         const std::string& source);

    UserConsentSettings() = default;

    const TemplateReference& canvas() const { return m_canvas; }
    const TemplateReference& legalTermsPopup() const { return m_legalTermsPopup; }
    const TemplateReference& personalizedAdsPopup() const { return m_personalizedAdsPopup; }
    const std::string& nsUserTrackingUsageDescription() const { return m_nsUserTrackingUsageDescription; }
    const std::string& privacyPolicyUrl() const { return m_privacyPolicyUrl; }
    const std::string& termsOfServiceUrl() const { return m_termsOfServiceUrl; }

    /// The tracker set in the asset; when none is set, the registered "UserConsentTracker" (created
    /// on first use and kept).
    UserConsentTracker& tracker();

    void SetCanvas(TemplateReference canvas) { m_canvas = std::move(canvas); }
    void SetLegalTermsPopup(TemplateReference popup) { m_legalTermsPopup = std::move(popup); }
    void SetPersonalizedAdsPopup(TemplateReference popup) { m_personalizedAdsPopup = std::move(popup); }
    void SetTracker(std::shared_ptr<UserConsentTracker> tracker) { m_tracker = std::move(tracker); }

    /// Shows the legal-terms popup even after acceptance; a switch for the settings editor, not read at
    /// run time.
    bool forceLegalTermsPopup = false;

private:
    TemplateReference m_canvas;
    TemplateReference m_legalTermsPopup;
    TemplateReference m_personalizedAdsPopup;
    std::string m_nsUserTrackingUsageDescription =
        "This allows the developer and its partners to provide you with a more personalized ad and user "
        "experience";
    std::shared_ptr<UserConsentTracker> m_tracker;
    std::string m_privacyPolicyUrl;
    std::string m_termsOfServiceUrl;
};
}  // namespace Orvane::UserConsent
