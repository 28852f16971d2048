// A paused game stands still: frames go on (the UI and the services run), but no unit walks, no item falls
// and no hit lands, and a paused frame allocates nothing. Released, the game goes on from where it stood.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "GameScene.h"
#include "engine/GameObject.h"
#include "engine/GamePause.h"
#include "engine/Transform.h"

namespace
{
using namespace Feature::Core;
using Diagnostics::AllocationCounter;
using GameBench::GameScene;

/// Where every unit and item stands and how hurt every unit is.
std::vector<float> Snapshot(GameScene& scene)
{
    std::vector<float> values;
    Ecs::World& world = scene.World();
    for (const int unit : world.Filter<Unit>().Inc<Transform>().End())
    {
        values.push_back(world.GetPool<Transform>().Get(unit).Position.x);
        values.push_back(static_cast<float>(world.GetPool<Unit>().Get(unit).Hp));
    }
    for (const int item : world.Filter<Item>().Inc<Viewable>().End())
    {
        const Engine::Vector3 at = world.GetPool<Viewable>().Get(item).Object->transform()->position();
        values.push_back(at.x);
        values.push_back(at.y);
    }
    return values;
}

TEST(PausedGame, StandsStillWithoutAllocatingAndGoesOnWhenReleased)
{
    GameScene scene([](nlohmann::json&) {});
    // Enemies on their way, the start items still tumbling into the backpack.
    scene.RunSeconds(4.0f);
    ASSERT_GT(scene.Count<Enemy>(), 0);
    ASSERT_GT(scene.Count<Item>(), 0);
    const std::vector<float> before = Snapshot(scene);

    Engine::GamePause::Hold(Engine::GamePause::Reason::ModalPopup);
    scene.Frame();  // the first paused frame may settle buffers
    std::uint64_t allocations = 0;
    for (int frame = 0; frame < 150; ++frame)
    {
        AllocationCounter::Start();
        scene.Frame();
        allocations += AllocationCounter::Stop();
    }
    EXPECT_EQ(Snapshot(scene), before);
    EXPECT_EQ(allocations, 0u);

    Engine::GamePause::Release(Engine::GamePause::Reason::ModalPopup);
    scene.RunSeconds(1.0f);
    EXPECT_NE(Snapshot(scene), before);
    EXPECT_EQ(scene.Failures(), 0u);
}
}  // namespace
