#pragma once

#include <box2d/box2d.h>

namespace GameBench
{
/// Boxes in a closed bin, stepped by Box2D alone and kept awake: the yardstick a game frame is measured
/// against, timed in the same run so that the machine's load weighs on both alike.
class RawBoxPile
{
public:
    /// count boxes of 0.45 m in a bin, stepped until they have fallen together; none ever sleeps.
    explicit RawBoxPile(int count);

    /// One step of the engine's fixed length and solver iterations.
    void Step();
    int Awake() const;

private:
    b2World _world{b2Vec2(0.0f, -9.81f)};
};
}  // namespace GameBench
