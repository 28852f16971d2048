#pragma once

namespace Ecs
{
class World;
}

namespace Feature::Core
{
/// A new game asked for from outside the touch rules (the settings popup's "New game"). It goes through
/// the same reset as a tap after the hero's death: a GameResetIntent for the next logic pass. A hero that
/// still lives leaves quietly with it (no death, no end of game), and because no hero died the reset
/// gives no death modifiers (HeroModifiersSystem); after a death the reset is the usual one.
class NewGameRequest
{
public:
    /// Call between frames. A second request while one waits adds nothing.
    static void Request(Ecs::World& levelWorld);
};
}  // namespace Feature::Core
