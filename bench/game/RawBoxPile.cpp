/*
 * Fills one Box2D world with a bin and rows of boxes and runs the fall inside the constructor, so
 * a caller's first Step continues from the dropped pile and Awake counts over the same world.
 */
#include "RawBoxPile.h"

#include "../support/OpenBin.h"
#include "engine/Physics/Physics2D.h"

namespace GameBench
{
namespace
{
constexpr float StepSeconds = 0.02f;
constexpr float BinWidth = 5.5f;
constexpr float BinHeight = 30.0f;
constexpr float BoxSide = 0.45f;
/// Two seconds: long enough for the boxes to land on each other, so the step has contacts to solve.
constexpr int FallSteps = 100;
}  // namespace

RawBoxPile::RawBoxPile(int count)
{
    _world.SetAllowSleeping(false);
    BenchSupport::MakeOpenBin(_world, BinWidth, BinHeight);
    constexpr int PerRow = 8;
    for (int i = 0; i < count; ++i)
    {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const int row = i / PerRow;
        // The 0.62 pitch exceeds the 0.45 side, so no boxes overlap at the start; box 10 is row 1,
        // column 2, at x = -2.3 + 1.24 + 0.07 = -0.99, y = 1.12.
        def.position = {-2.3f + 0.62f * static_cast<float>(i % PerRow) + 0.07f * static_cast<float>(row % 3),
                        0.5f + 0.62f * static_cast<float>(row)};
        b2Body* body = _world.CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half extents.
        box.SetAsBox(BoxSide * 0.5f, BoxSide * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
    }
    for (int i = 0; i < FallSteps; ++i) Step();
}

void RawBoxPile::Step()
{
    _world.Step(StepSeconds, Engine::Physics2D::VelocityIterations, Engine::Physics2D::PositionIterations);
}

int RawBoxPile::Awake() const
{
    int awake = 0;
    // The list also holds the static bin, so the type check leaves it out.
    for (const b2Body* b = _world.GetBodyList(); b != nullptr; b = b->GetNext())
        awake += b->GetType() == b2_dynamicBody && b->IsAwake() ? 1 : 0;
    return awake;
}
}  // namespace GameBench
