#pragma once

namespace Orvane::UserConsent
{
/// The clip that opens a consent popup; played backwards it closes it. The animation calls the popup's
/// OnAnimationEnded() whenever the clip reaches an end (either end, in either direction).
class IPopupAnimation
{
public:
    virtual ~IPopupAnimation() = default;

    /// Plays the clip from normalizedTime (0 = start, 1 = end) at speed +1 (forwards) or -1 (backwards).
    virtual void Play(float normalizedTime, float speed) = 0;
};
}  // namespace Orvane::UserConsent
