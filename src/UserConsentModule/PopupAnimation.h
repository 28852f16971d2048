#pragma once

#include "UserConsentModule/IPopupAnimation.h"
#include "engine/Animation/Animation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"

namespace Orvane::UserConsent
{
/// Plays a consent popup's clip with the engine's Animation on the same object and tells the popup above
/// it (AUserConsentPopup on this object or a parent) whenever the clip runs into either end.
class PopupAnimation final : public Engine::Component, public IPopupAnimation
{
public:
    PopupAnimation() = default;
    /// The handler belongs to the original; the copy finds its own Animation.
    PopupAnimation(const PopupAnimation& other) : Engine::Component(other) {}

    void Play(float normalizedTime, float speed) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnReachedEnd();

    Engine::ObjectRef<Engine::Animation> m_animation;
    Engine::Event<>::HandlerId m_reachedEndHandler = 0;
};
}  // namespace Orvane::UserConsent
