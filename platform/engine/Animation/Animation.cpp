/*
 * Moves a playback position through one clip, has the clip write its pose for that position, and
 * raises the events passed on the way. Enabling registers the component with AnimationSystem;
 * disabling or destroying it withdraws it. Play and Stop only flip the playing flag that Step
 * checks first, so the position survives both. Handlers run in the middle of a step and may swap
 * the clip, so Step works on its own reference to it.
 */
#include "engine/Animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation/AnimationSystem.h"
#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace Engine
{
// The binding, position and playing flag keep their in-class defaults, so a copy starts stopped at
// 0 and finds its targets under its own object.
Animation::Animation(const Animation& other)
    : Component(other), _clip(other._clip), _playAutomatically(other._playAutomatically), _speed(other._speed)
{
}

Animation::~Animation()
{
    AnimationSystem::Remove(this);
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip)
{
    _clip = std::move(clip);
    // A position past the new clip's end is pulled back: 3 s in a clip of 2 s becomes 2 s, and no
    // clip gives 0.
    _time = std::clamp(_time, 0.0f, _clip ? _clip->length() : 0.0f);
}

void Animation::SetTime(float seconds)
{
    const float length = _clip ? _clip->length() : 0.0f;
    // NaN would pass through std::clamp unchanged, so it is turned into 0 first.
    _time = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, length);
}

float Animation::normalizedTime() const
{
    const float length = _clip ? _clip->length() : 0.0f;
    return length > 0.0f ? _time / length : 0.0f;
}

void Animation::SetNormalizedTime(float normalized)
{
    const float n = std::isnan(normalized) ? 0.0f : std::clamp(normalized, 0.0f, 1.0f);
    _time = n * (_clip ? _clip->length() : 0.0f);
}

void Animation::Play()
{
    if (!_clip)
        Debug::LogWarning("Animation on " +
                          (gameObject() != nullptr ? gameObject()->name() : std::string("?")) +
                          ": played with no clip; it ends at once");
    _playing = true;
}

void Animation::Stop()
{
    _playing = false;
}

void Animation::Raise(const std::string& name)
{
    eventRaised.Invoke(name);
    if (gameObject() == nullptr) return;
    for (const auto& component : gameObject()->components())
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component.get());
            receiver != nullptr && !component->IsDestroyed())
            receiver->OnAnimationEvent(name);
}

void Animation::RaiseBetween(float from, float to)
{
    if (!_clip || from == to) return;
    // Copy the names first: a handler may change the clip.
    std::vector<std::string> names;
    if (to > from)
    {
        for (const auto& e : _clip->events())
            if (e.time > from && e.time <= to) names.push_back(e.name);
    }
    else
    {
        const auto& events = _clip->events();
        // The events are sorted by time, so walking them from the back raises them in the order
        // backward playback meets them.
        for (auto e = events.rbegin(); e != events.rend(); ++e)
            if (e->time < from && e->time >= to) names.push_back(e->name);
    }
    for (const std::string& name : names) Raise(name);
}

void Animation::Step(float deltaSeconds)
{
    if (!_playing) return;
    const std::shared_ptr<const AnimationClip> clip = _clip;
    const float length = clip ? clip->length() : 0.0f;
    if (length <= 0.0f)
    {
        _playing = false;
        _time = 0.0f;
        if (clip && gameObject() != nullptr) clip->Sample(*gameObject(), 0.0f);
        reachedEnd.Invoke();
        return;
    }
    const float step = deltaSeconds * _speed;
    // A zero step writes no pose and raises nothing, but playback stays on.
    if (step == 0.0f) return;
    const float from = _time;
    float to = from + step;
    if (clip->loop())
    {
        // Pass the events up to the wrap point, then continue from the other end.
        while (to > length || to < 0.0f)
        {
            // With length 2, position 1.5 and step 1, the target 2.5 raises the events in (1.5,
            // 2], then those at 0, and goes on from 0 to 0.5. Landing exactly on an end does not
            // wrap until the next step.
            if (to > length)
            {
                RaiseBetween(_time, length);
                RaiseBetween(-1.0f, 0.0f);  // an event at 0 is passed when wrapping forwards
                _time = 0.0f;
                to -= length;
            }
            else
            {
                RaiseBetween(_time, 0.0f);
                // Starting beyond the end makes the exclusive lower-level span include events
                // placed exactly at length.
                RaiseBetween(length + 1.0f, length);
                _time = length;
                to += length;
            }
        }
        RaiseBetween(_time, to);
        _time = to;
        if (gameObject() != nullptr) clip->Sample(*gameObject(), _time, _binding);
        return;
    }
    to = std::clamp(to, 0.0f, length);
    _time = to;
    if (gameObject() != nullptr) clip->Sample(*gameObject(), to, _binding);
    RaiseBetween(from, to);
    const bool atEnd = step > 0.0f ? to >= length : to <= 0.0f;
    // An event handler may have called Stop, in which case the end is not reported. The flag is
    // cleared before the callbacks, so a listener can call Play again.
    if (atEnd && _playing)
    {
        _playing = false;
        reachedEnd.Invoke();
    }
}

void Animation::OnEnable()
{
    AnimationSystem::Add(this);
    if (_playAutomatically)
    {
        // Backward playback has to start at the end, as from 0 it would finish on its first step.
        _time = _speed < 0.0f && _clip ? _clip->length() : 0.0f;
        Play();
    }
}

void Animation::OnDisable()
{
    AnimationSystem::Remove(this);
}
}  // namespace Engine
