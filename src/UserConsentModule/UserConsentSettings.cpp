/*
 * Turns the settings JSON into a UserConsentSettings object. Load() fetches the asset and hands it
 * to FromJson(), which reads member by member through small helpers that throw a DataError naming
 * the source and the member when a type is wrong. A tracker named in the asset is looked up during
 * reading; otherwise tracker() finds the default one on first use.
 */
#include "UserConsentModule/UserConsentSettings.h"

#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "UserConsentModule/UserConsentTracker.h"
#include "engine/Assets/Resources.h"
#include "engine/DataError.h"

namespace Orvane::UserConsent
{
namespace
{
using Json = nlohmann::ordered_json;

/// A missing or null member keeps the default.
const Json* Member(const Json& json, const char* name)
{
    auto it = json.find(name);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

void ReadString(const Json& json, const char* name, const std::string& source, std::string& field)
{
    // The field is written only when the member is present, so m_nsUserTrackingUsageDescription
    // keeps its built-in text if left out, whereas an explicit "" replaces it.
    if (const Json* value = Member(json, name))
    {
        if (!value->is_string()) throw Engine::DataError(source, name, "expected a string");
        field = value->get<std::string>();
    }
}

TemplateReference ReadTemplate(const Json& json, const char* name, const std::string& source)
{
    std::string key;
    ReadString(json, name, source, key);
    // A missing, null or empty key all end as a reference whose IsSet() is false.
    return key.empty() ? TemplateReference() : TemplateReference(std::move(key));
}

std::shared_ptr<UserConsentTracker> RegisteredTracker(const std::string& name)
{
    UserConsentTracker::Register();
    // The cast yields null for a tracker of another type, so FromJson() rejects such a name with
    // the same error as an unknown one.
    return std::dynamic_pointer_cast<UserConsentTracker>(Analytics::TrackerRegistry::Get(name));
}
}  // namespace

std::string UserConsentSettings::AssetPath()
{
    return std::string(PATH_IN_RESOURCES) + "/" + ASSET_NAME;
}

std::unique_ptr<UserConsentSettings> UserConsentSettings::FromJson(const Json& json,
                                                                   const std::string& source)
{
    if (!json.is_object()) throw Engine::DataError(source, "", "expected a JSON object");
    auto settings = std::make_unique<UserConsentSettings>();
    settings->m_canvas = ReadTemplate(json, "m_canvas", source);
    settings->m_legalTermsPopup = ReadTemplate(json, "m_legalTermsPopup", source);
    settings->m_personalizedAdsPopup = ReadTemplate(json, "m_personalizedAdsPopup", source);
    ReadString(json, "m_nsUserTrackingUsageDescription", source, settings->m_nsUserTrackingUsageDescription);
    ReadString(json, "m_privacyPolicyUrl", source, settings->m_privacyPolicyUrl);
    ReadString(json, "m_termsOfServiceUrl", source, settings->m_termsOfServiceUrl);
    if (const Json* force = Member(json, "forceLegalTermsPopup"))
    {
        // There is no conversion: 1 or "true" is an error, not true.
        if (!force->is_boolean())
            throw Engine::DataError(source, "forceLegalTermsPopup", "expected true or false");
        settings->forceLegalTermsPopup = force->get<bool>();
    }
    std::string trackerName;
    ReadString(json, "m_tracker", source, trackerName);
    if (!trackerName.empty())
    {
        settings->m_tracker = RegisteredTracker(trackerName);
        if (!settings->m_tracker)
        {
            throw Engine::DataError(
                source, "m_tracker",
                "expected the name of a registered user consent tracker, got \"" + trackerName + "\"");
        }
    }
    return settings;
}

std::unique_ptr<UserConsentSettings> UserConsentSettings::Load()
{
    const std::string path = AssetPath();
    // The file path serves only as the source named in error messages.
    return FromJson(Engine::Resources::LoadJson(path), Engine::Resources::FileOf(path).string());
}

UserConsentTracker& UserConsentSettings::tracker()
{
    // The result is kept in m_tracker, so the lookup is not repeated until SetTracker() stores
    // null.
    if (!m_tracker) m_tracker = RegisteredTracker(UserConsentTracker::REGISTRY_NAME);
    return *m_tracker;
}
}  // namespace Orvane::UserConsent
