/*
 * Carries a popup's single answer from Close to the code awaiting WaitUntilClosed, through one
 * task completion. Destroying an unanswered popup cancels that wait instead. The remaining methods
 * serve derived popups: they start the closing clip, attach and detach click handlers, and
 * redirect a copy's references to its own tree.
 */
#include "UserConsentModule/AUserConsentPopup.h"

#include "engine/Debug.h"
#include "engine/UI/Button.h"

namespace Orvane::UserConsent
{
AUserConsentPopup::AUserConsentPopup(const AUserConsentPopup& other)
    : Engine::Component(other), m_animation(other.m_animation)
{
}

Tasks::Task<void> AUserConsentPopup::WaitUntilClosed()
{
    co_await m_taskCompletion.GetTask();
}

void AUserConsentPopup::Close(EConsent consent)
{
    if (m_closed) return;
    m_closed = true;
    // Stored before the completion is set, so code resumed by it reads the final answer.
    m_consent = consent;
    m_taskCompletion.TrySetResult(true);
}

void AUserConsentPopup::OnDestroy()
{
    if (!m_closed) m_taskCompletion.TrySetCanceled();
}

void AUserConsentPopup::RemapReferences(const Engine::ObjectRemap& remap)
{
    // The remap works on engine objects, so the clip is cast to one and back; a null clip fails
    // the cast and stays null.
    if (auto* object = dynamic_cast<Engine::Object*>(m_animation))
    {
        m_animation = dynamic_cast<IPopupAnimation*>(remap.Map(object));
    }
}

void AUserConsentPopup::PlayClosingAnimation()
{
    if (m_animation == nullptr)
    {
        // A template without its clip must not leave the player stuck behind a popup that never closes.
        Engine::Debug::LogError(name() + ": the consent popup has no animation; closing without it");
        OnAnimationEnded();
        return;
    }
    m_animation->Play(1.0f, -1.0f);
}
void AUserConsentPopup::Listen(ButtonBinding& binding, std::function<void()> onClick)
{
    if (!binding.button || binding.handler != 0) return;
    binding.handler = binding.button->onClick.Add(std::move(onClick));
}

void AUserConsentPopup::Unlisten(ButtonBinding& binding)
{
    if (binding.button && binding.handler != 0) binding.button->onClick.Remove(binding.handler);
    // Cleared even when the button is already gone, so Listen can bind again later.
    binding.handler = 0;
}

void AUserConsentPopup::Remap(ButtonBinding& binding, const Engine::ObjectRemap& remap)
{
    binding.button = remap.Map(binding.button.Get());
    binding.handler = 0;
}
}  // namespace Orvane::UserConsent
