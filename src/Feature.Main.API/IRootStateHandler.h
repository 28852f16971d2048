#pragma once

namespace Feature::Main::API
{
/// How a root state asks to move on. The moves start the transition and return at once.
class IRootStateHandler
{
public:
    virtual ~IRootStateHandler() = default;

    virtual void MoveToMainMenu() = 0;
    virtual void MoveToCoreGameplay() = 0;
};
}  // namespace Feature::Main::API
