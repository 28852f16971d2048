/*
 * Checks that effect intents become visible particle objects in the level and that these clean up
 * after themselves. The layout system first builds the level; each intent then adds a child under
 * the level's parent, created from the template for its effect type and placed at the requested
 * position. The fixture notes how many children the level has beforehand, so effects are found by
 * their place after that. An effect lives for EffectDuration and is then destroyed without further
 * requests.
 */
#include "Feature.Core/Ecs/Systems/View/EffectViewSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Systems/View/LevelLayoutInitSystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "Feature.Core/Views/EffectView.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/ParticleSystem.h"

namespace Feature::Core
{
namespace
{
class EffectViewSystemTest : public Testing::ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        AddView<LevelLayoutInitSystem>();
        AddView<EffectViewSystem>();
        Start();
        _effects = LevelParent()->childCount();
    }

    // Gets the parent through the first viewable entity, so it works only after Start, once the
    // layout has created at least one such object.
    Engine::Transform* LevelParent()
    {
        return ObjectOf(World().Filter<Viewable>().End().First())->transform()->parent();
    }
    /// The effect objects made so far, oldest first.
    Engine::GameObject* Effect(int index) { return LevelParent()->GetChild(_effects + index)->gameObject(); }

    // Number of children the level had before any effect, and therefore the child index of the
    // first effect.
    int _effects = 0;
};

TEST_F(EffectViewSystemTest, EachIntentPlaysItsTypesEffectWhereItWasAsked)
{
    struct Case
    {
        EffectType type;
        const char* templateName;
        Vector2 position;
    };
    const Case cases[] = {
        {EffectType::HeroDeath, "HeroDeathEffect", {-2.0f, 4.0f}},
        {EffectType::EnemyDeath, "EnemyDeathEffect", {2.0f, 4.0f}},
        {EffectType::Merge, "MergeEffect", {0.0f, 1.0f}},
        {EffectType::DustPoof, "DustPoofEffect", {1.0f, -1.0f}},
        {EffectType::Explosion, "ExplosionEffect", {40.0f, -60.0f}},  // far off screen: made all the same
    };
    // All intents are handled in a single frame, and the checks below rely on the effects being
    // created in the order of the requests.
    for (const Case& c : cases)
    {
        MakeIntent(EffectPlayIntent{c.type, c.position});
    }
    RunFrames(1);

    // Guards the child lookups below, which would otherwise reach past the last child.
    ASSERT_EQ(LevelParent()->childCount(), _effects + static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].templateName);
        Engine::GameObject* effect = Effect(static_cast<int>(i));
        EXPECT_EQ(effect->name(), cases[i].templateName);
        const Engine::Vector3 at = effect->transform()->position();
        EXPECT_NEAR(at.x, cases[i].position.x, 1e-4f);
        EXPECT_NEAR(at.y, cases[i].position.y, 1e-4f);
        EXPECT_NEAR(at.z, LevelParent()->position().z, 1e-4f);

        // Particles fly in world space, so the burst has to start at the effect's place, not the template's.
        auto* particles = effect->GetComponent<Engine::ParticleSystem>();
        ASSERT_TRUE(particles->isPlaying());
        // Without this, the loop over the particles would pass on an empty burst.
        ASSERT_GT(particles->particleCount(), 0);
        for (const auto& particle : particles->particles())
        {
            // The tolerance leaves room for the spread of a burst, yet is smaller than the
            // distance between any two of the positions.
            EXPECT_NEAR(particle.position.x, cases[i].position.x, 0.5f);
            EXPECT_NEAR(particle.position.y, cases[i].position.y, 0.5f);
        }
    }
}

TEST_F(EffectViewSystemTest, AnEffectRemovesItselfOnceItsDurationHasPassed)
{
    MakeIntent(EffectPlayIntent{EffectType::Merge, {0.0f, 0.0f}});
    RunFrames(1);
    // The reference turns false once the object is destroyed, so it can still be tested then,
    // which a plain pointer could not.
    Engine::ObjectRef<Engine::GameObject> effect = Effect(0);

    // Both waits together end 0.05 seconds past the duration, so the effect has to vanish between
    // 0.1 before and 0.05 after its end.
    RunSeconds(EffectDuration - 0.1f);
    EXPECT_TRUE(effect) << "still playing";
    RunSeconds(0.15f);
    EXPECT_FALSE(effect);
}

TEST_F(EffectViewSystemTest, AnEffectTemplateWithoutParticlesIsReportedAndRemoved)
{
    Engine::GameObject* broken = Engine::GameObject::CreateTemplate("Broken");
    broken->AddComponent<EffectView>();
    // The error is logged during instantiation itself, while the removal shows only after a frame
    // has run.
    Engine::ObjectRef<Engine::GameObject> effect = Engine::Object::Instantiate(*broken);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "'Broken' has no ParticleSystem"));
    RunFrames(1);
    EXPECT_FALSE(effect);
}

TEST_F(EffectViewSystemTest, AnEffectTypeOutsideTheTableFails)
{
    // The cast produces a value that none of the five types above covers, and the lookup must
    // throw instead of picking some template.
    MakeIntent(EffectPlayIntent{static_cast<EffectType>(5), {0.0f, 0.0f}});
    EXPECT_THROW(RunViewGroupOnce(), std::out_of_range);
}
}  // namespace
}  // namespace Feature::Core
