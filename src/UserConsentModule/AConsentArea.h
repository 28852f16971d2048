#pragma once

#include <optional>
#include <string>

#include "UserConsentModule/EConsent.h"
#include "UserConsentModule/TemplateReference.h"
#include "engine/Event.h"
#include "tasks/Task.h"

namespace Orvane::UserConsent
{
class UserConsentSettings;
class UserConsentTracker;

/// One thing the player consents to. The answer is kept in an integer player setting (1 given,
/// anything else refused) and shown on request in a popup on a canvas of its own.
class AConsentArea
{
public:
    virtual ~AConsentArea() = default;
    AConsentArea(const AConsentArea&) = delete;
    AConsentArea& operator=(const AConsentArea&) = delete;

    /// Read from the player setting on first use and cached; later changes of the setting made by
    /// others are not seen.
    bool consent() const;

    /// Shows the area's popup and waits until it has closed.
    virtual Tasks::Task<void> ShowPopupAsync();
    /// Stores the default answer again.
    void ResetConsent();

    virtual std::string logName() const = 0;
    virtual std::string playerPrefsKey() const = 0;
    virtual bool defaultConsent() const = 0;

    Engine::Event<> onOpen;
    Engine::Event<> onClose;

protected:
    /// `popup` is the area's popup template, which belongs to the settings; `popupMember` names it in
    /// the settings asset for error messages.
    AConsentArea(UserConsentSettings& settings, const TemplateReference& popup, const char* popupMember);

    /// Shows the popup on a fresh canvas, applies the answer (CANCEL keeps the stored one) and
    /// destroys the canvas again.
    Tasks::Task<EConsent> ShowPopupWithResult();

    UserConsentSettings& settings;
    UserConsentTracker& tracker;

private:
    void SetConsent(bool value);

    const TemplateReference& m_popup;
    const char* m_popupMember;
    mutable std::optional<bool> m_cachedConsent;
};
}  // namespace Orvane::UserConsent
