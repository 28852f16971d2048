#pragma once

#include <memory>
#include <string>

#include "engine/Animation/AnimationClip.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine
{
/// Plays one clip on its object, forwards (speed > 0) or backwards (speed < 0), from wherever its time has
/// been set. Advanced once per frame after the components' Update. While it plays it writes the clip's pose
/// and raises the clip's events it passes: eventRaised, then OnAnimationEvent on every component of the
/// object that is an IAnimationEventReceiver. An event exactly at the time playback starts from is not
/// raised (so a clip played back from its end does not fire an event placed at its end).
/// A clip that does not loop stops at the end it runs into and raises reachedEnd; a looping clip wraps
/// around and never stops by itself. Playing with no clip reaches the end on the next step, so code that
/// waits for the end is never left waiting.
class Animation final : public Component
{
public:
    Animation() = default;
    /// The copy has the clip and settings, not the listeners or the playback position.
    Animation(const Animation& other);
    ~Animation() override;

    const std::shared_ptr<const AnimationClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AnimationClip> clip);

    /// Play from the start whenever the object becomes active.
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    /// +1 forwards, -1 backwards (other values scale the pace).
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Seconds into the clip.
    float time() const { return _time; }
    void SetTime(float seconds);
    /// time / length (0 for an empty clip); setting it is clamped to [0, 1].
    float normalizedTime() const;
    void SetNormalizedTime(float normalized);

    void Play();
    /// Stops where it is (time kept).
    void Stop();
    bool isPlaying() const { return _playing; }

    /// Named events of the clip as they are passed.
    Event<const std::string&> eventRaised;
    /// A non-looping clip ran into its end (the end it ran into: 1 forwards, 0 backwards).
    Event<> reachedEnd;

    /// One step of deltaSeconds (the animation phase of the frame calls this).
    void Step(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Raise(const std::string& name);
    /// Raises the events in the span between from and to (exclusive of from, inclusive of to).
    void RaiseBetween(float from, float to);

    std::shared_ptr<const AnimationClip> _clip;
    AnimationBinding _binding;
    bool _playAutomatically = false;
    float _speed = 1.0f;
    float _time = 0.0f;
    bool _playing = false;
};
}  // namespace Engine
