#pragma once

#include <string>

namespace Engine
{
/// A component on an object with an Animation that wants the clip's named events.
class IAnimationEventReceiver
{
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};
}  // namespace Engine
