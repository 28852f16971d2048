// Physics step cost of a settled backpack pile through the engine's components, against the same pile
// stepped by Box2D alone, and the cost of the point ray cast a touch makes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "../support/OpenBin.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

using namespace Engine;

namespace
{
constexpr float Step = 0.02f;
constexpr float BagWidth = 5.5f;
constexpr float BagHeight = 30.0f;
constexpr int MaxSettleSteps = 7500;  // 150 s of simulated time; a tall pile needs about 60 s to go still
constexpr float BoxSide = 0.45f;
constexpr float Radius = 0.22f;

// Where item i starts: a loose grid above the bag's bottom, every row shifted a little.
b2Vec2 Start(int i)
{
    const int perRow = 8;
    const int row = i / perRow;
    const int column = i % perRow;
    return {-2.3f + 0.62f * static_cast<float>(column) + 0.07f * static_cast<float>(row % 3),
            0.5f + 0.62f * static_cast<float>(row)};
}

bool IsBox(int i)
{
    return i % 2 == 0;
}

// The pile through the engine: items built like the game's (body at the root, collider two levels below).
struct EnginePile
{
    std::unique_ptr<Runtime> runtime;
    Physics2D* physics = nullptr;

    explicit EnginePile(int count)
    {
        Debug::SetStderrEnabled(false);
        runtime = std::make_unique<Runtime>();
        runtime->SetRenderEnabled(false);
        physics = Physics2D::Current();

        GameObject* bag = GameObject::Create("Backpack");
        const float h = BagWidth * 0.5f;
        bag->AddComponent<EdgeCollider2D>()->SetPoints(
            {{-h, BagHeight}, {-h, 0.0f}, {h, 0.0f}, {h, BagHeight}});
        for (int i = 0; i < count; ++i)
        {
            const b2Vec2 at = Start(i);
            GameObject* item = GameObject::Create("Item");
            item->transform()->SetLocalPosition({at.x, at.y, 0.0f});
            item->AddComponent<Rigidbody2D>();
            GameObject* view = GameObject::Create("View", item->transform());
            GameObject* hit = GameObject::Create("Collider", view->transform());
            if (IsBox(i))
                hit->AddComponent<BoxCollider2D>()->SetSize({BoxSide, BoxSide});
            else
                hit->AddComponent<CircleCollider2D>()->SetRadius(Radius);
        }
        Settle(true);
    }

    // Steps until every item sleeps; with allowSleep off the settled items are then woken and kept awake.
    void Settle(bool allowSleep)
    {
        physics->SetSleepingAllowed(true);
        for (int i = 0; i < MaxSettleSteps && physics->awakeBodyCount() > 0; ++i) physics->Step(Step);
        physics->SetSleepingAllowed(allowSleep);
    }
};

// The same pile in a bare Box2D world.
struct RawPile
{
    b2World world{b2Vec2(0.0f, -9.81f)};

    explicit RawPile(int count)
    {
        BenchSupport::MakeOpenBin(world, BagWidth, BagHeight);
        for (int i = 0; i < count; ++i)
        {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = Start(i);
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(BoxSide * 0.5f, BoxSide * 0.5f);
            b2CircleShape circle;
            circle.m_radius = Radius;
            b2FixtureDef fixture;
            fixture.shape = IsBox(i) ? static_cast<const b2Shape*>(&box) : &circle;
            fixture.density = 1.0f;
            fixture.friction = 0.4f;
            body->CreateFixture(&fixture);
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I *= 1.0f / mass.mass;  // 1 kg, as the engine's bodies have by default
            mass.mass = 1.0f;
            body->SetMassData(&mass);
        }
        Settle(true);
    }

    void Settle(bool allowSleep)
    {
        world.SetAllowSleeping(true);
        for (int i = 0; i < MaxSettleSteps && Awake() > 0; ++i)
            world.Step(Step, Physics2D::VelocityIterations, Physics2D::PositionIterations);
        world.SetAllowSleeping(allowSleep);
    }

    int Awake() const
    {
        int awake = 0;
        for (const b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext())
            awake += b->GetType() == b2_dynamicBody && b->IsAwake() ? 1 : 0;
        return awake;
    }
};

// Settling a pile takes seconds: each kind keeps its last one for the next benchmark of the same size.
template <class Pile>
struct PileCache
{
    static inline std::unique_ptr<Pile> pile;
    static inline int count = -1;
};

template <class Pile>
Pile& CachedPile(int count)
{
    using Cache = PileCache<Pile>;
    if (Cache::count != count)
    {
        Cache::pile.reset();
        Cache::pile = std::make_unique<Pile>(count);
        Cache::count = count;
    }
    return *Cache::pile;
}

void BM_EngineStep(benchmark::State& state)
{
    EnginePile& pile = CachedPile<EnginePile>(static_cast<int>(state.range(0)));
    pile.Settle(state.range(1) != 0);
    for (auto _ : state) pile.physics->Step(Step);
    state.counters["awake"] = pile.physics->awakeBodyCount();
}

void BM_Box2DStep(benchmark::State& state)
{
    RawPile& pile = CachedPile<RawPile>(static_cast<int>(state.range(0)));
    pile.Settle(state.range(1) != 0);
    for (auto _ : state) pile.world.Step(Step, Physics2D::VelocityIterations, Physics2D::PositionIterations);
    state.counters["awake"] = pile.Awake();
}

// Box2D alone on the engine's own pile: the same bodies and contacts as BM_EngineStep, so the difference
// is exactly what the layer adds around the step.
void BM_Box2DStepOfEnginePile(benchmark::State& state)
{
    EnginePile& pile = CachedPile<EnginePile>(static_cast<int>(state.range(0)));
    pile.Settle(state.range(1) != 0);
    b2World& world = pile.physics->box2d();
    for (auto _ : state) world.Step(Step, Physics2D::VelocityIterations, Physics2D::PositionIterations);
    state.counters["awake"] = pile.physics->awakeBodyCount();
}

void BM_PointRaycast(benchmark::State& state)
{
    EnginePile& pile = CachedPile<EnginePile>(300);
    pile.Settle(true);
    int found = 0;
    for (auto _ : state)
    {
        // The centre of an item near the middle of the pile.
        const RaycastHit2D hit = Physics2D::Raycast({0.0f, 2.0f}, {0.0f, 0.0f});
        found += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = found > 0 ? 1 : 0;
}
}  // namespace

BENCHMARK(BM_PointRaycast)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Arguments: item count, resting items asleep (1) or the settled pile kept awake (0). The two steps of
    // one pile run side by side so that they see the same machine load.
    for (const int count : {60, 300})
        for (const int asleep : {1, 0})
        {
            benchmark::RegisterBenchmark("BM_EngineStep", BM_EngineStep)
                ->Args({count, asleep})
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark("BM_Box2DStepOfEnginePile", BM_Box2DStepOfEnginePile)
                ->Args({count, asleep})
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark("BM_Box2DStep", BM_Box2DStep)
                ->Args({count, asleep})
                ->Unit(benchmark::kMicrosecond);
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The engine's scene must go while the engine's own globals still exist.
    PileCache<EnginePile>::pile.reset();
    PileCache<RawPile>::pile.reset();
    return 0;
}
