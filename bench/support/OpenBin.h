#pragma once

#include <box2d/box2d.h>

namespace BenchSupport
{
/// A static bin open at the top (two walls and a floor of two-sided edges), width centred on x = 0, floor at
/// y = 0: the container the raw Box2D piles of the benches fall into.
inline b2Body* MakeOpenBin(b2World& world, float width, float height)
{
    b2BodyDef binDef;
    b2Body* bin = world.CreateBody(&binDef);
    const float h = width * 0.5f;
    const b2Vec2 outline[] = {{-h, height}, {-h, 0.0f}, {h, 0.0f}, {h, height}};
    for (int i = 1; i < 4; ++i)
    {
        b2EdgeShape edge;
        edge.SetTwoSided(outline[i - 1], outline[i]);
        b2FixtureDef def;
        def.shape = &edge;
        def.friction = 0.4f;
        bin->CreateFixture(&def);
    }
    return bin;
}
}  // namespace BenchSupport
