// Every shipped effect bursts where it is played: no layer of it, at any depth, leaves a particle behind at
// the place the effect was made.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Assets/PackFixture.h"
#include "Feature.Core/Views/EffectView.h"
#include "engine/GameObject.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Transform.h"

namespace
{
class EffectPlacementTest : public PackFixture, public ::testing::WithParamInterface<const char*>
{
};

/// The farthest a particle of layer can get from the effect's place: the layer's own offset, plus its
/// fastest launch kept up for a whole life (drag only slows it), plus what gravity adds, plus its size.
float ReachOf(const Engine::ParticleSystem& layer, const Engine::Vector3& place)
{
    const Engine::ParticleSystem::MainModule& m = layer.main();
    const Engine::Vector3 offset = layer.transform()->position() - place;
    const float life = m.startLifetime;
    return std::hypot(offset.x, offset.y) + m.startSpeed * life +
           0.5f * 9.81f * std::fabs(m.gravityModifier) * life * life + m.startSize;
}

TEST_P(EffectPlacementTest, EveryLayerBurstsAtTheEffectsPlaceOnly)
{
    Engine::GameObject* effect = Instantiate(GetParam());
    // Far from the origin, where the effect is made, so that a burst left there cannot pass for near.
    const Engine::Vector3 place(40.0f, -60.0f, 0.0f);
    effect->transform()->SetPosition(place);
    auto* view = effect->GetComponent<Feature::Core::EffectView>();
    ASSERT_NE(view, nullptr);
    view->Play();

    const auto layers = effect->GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_GT(layers.size(), 1u) << "the shipped effects have layers below their root";
    for (const Engine::ParticleSystem* layer : layers)
    {
        EXPECT_GT(layer->particleCount(), 0) << layer->gameObject()->name() << " did not burst";
    }

    const float seconds = effect->GetComponent<Engine::ParticleSystem>()->main().duration;
    int frames = 0;
    for (float t = 0.0f; t < seconds && !effect->IsDestroyed(); t += frameDelta(), ++frames)
    {
        for (const Engine::ParticleSystem* layer : layers)
        {
            const float reach = ReachOf(*layer, place);
            for (const auto& particle : layer->particles())
            {
                const float distance =
                    std::hypot(particle.position.x - place.x, particle.position.y - place.y);
                ASSERT_LE(distance, reach) << layer->gameObject()->name() << " after " << frames << " frames";
            }
        }
        RunFrames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedEffects, EffectPlacementTest,
                         ::testing::Values("HeroDeathEffect", "EnemyDeathEffect", "MergeEffect",
                                           "DustPoofEffect", "ExplosionEffect"));
}  // namespace
