#pragma once

#include <functional>
#include "UserConsentModule/EConsent.h"
#include "UserConsentModule/IPopupAnimation.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Button.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

namespace Orvane::UserConsent
{
/// Base of the component on a consent popup template. The popup answers once: the first Close() sets
/// the answer and ends WaitUntilClosed(); later closes change nothing.
class AUserConsentPopup : public Engine::Component
{
public:
    /// The answer given by the first Close(); CANCEL until then.
    EConsent consent() const { return m_consent; }
    bool isClosed() const { return m_closed; }

    /// Completes when the popup has been closed.
    Tasks::Task<void> WaitUntilClosed();
    void Close(EConsent consent);

    /// The clip that opens and closes the popup; must be a component of the popup's own tree so that
    /// instantiated copies point at their own clip.
    void SetAnimation(IPopupAnimation* animation) { m_animation = animation; }
    IPopupAnimation* animation() const { return m_animation; }

    /// Called by the animation when the clip reaches an end.
    virtual void OnAnimationEnded() = 0;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    /// A popup destroyed before it was answered (the game closed with it on screen) ends the wait with a
    /// cancellation, so nothing stays suspended on an answer that can no longer come.
    void OnDestroy() override;

    /// A button of the popup's own tree and the click handler the popup has on it while enabled.
    struct ButtonBinding
    {
        /// Weak: the button may go first when the popup's tree is destroyed.
        Engine::ObjectRef<Engine::Button> button;
        Engine::Event<>::HandlerId handler = 0;
    };

    AUserConsentPopup() = default;
    /// A copy is a new popup: it shares nothing with the original's answer or completion.
    AUserConsentPopup(const AUserConsentPopup& other);

    /// Starts the closing animation: the opening clip backwards from its end. Without an animation
    /// (a broken template) it logs an error and ends at once.
    void PlayClosingAnimation();

    /// Adds `onClick` to the bound button (when one is set and no handler is there yet).
    static void Listen(ButtonBinding& binding, std::function<void()> onClick);
    static void Unlisten(ButtonBinding& binding);
    /// Points a copy's binding at the copy's own button; the handler stays with the original.
    static void Remap(ButtonBinding& binding, const Engine::ObjectRemap& remap);

private:
    Tasks::TaskCompletionSource<bool> m_taskCompletion;
    IPopupAnimation* m_animation = nullptr;
    EConsent m_consent = EConsent::CANCEL;
    bool m_closed = false;
};
}  // namespace Orvane::UserConsent
