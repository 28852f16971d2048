/*
 * Checks that a projectile is marked only when its height is strictly below the configured limit,
 * and that a marked one is gone after the following frame.
 */
#include "Feature.Core/Ecs/Systems/Logic/ProjectileLimitSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class ProjectileLimitSystemTest : public Testing::SystemFixture
{
protected:
    int MakeProjectile(float y)
    {
        const int projectile = NewEntity();
        Add<Projectile>(projectile);
        Add(projectile, Transform{{0.0f, y}, 0.0f});
        return projectile;
    }
};

TEST_F(ProjectileLimitSystemTest, ProjectilesStrictlyBelowTheLimitAreMarked)
{
    // The limit is configured before the system is added and initialised.
    Config()["projectileLimitPosition"] = -1.5f;
    AddSystem<ProjectileLimitSystem>();
    Init();
    const int at = MakeProjectile(-1.5f);
    const int above = MakeProjectile(3.0f);
    // Just 0.0001 under the limit, next to one exactly on it, to pin the comparison as strict.
    const int below = MakeProjectile(-1.5001f);
    const int notAProjectile = NewEntity();
    Add(notAProjectile, Transform{{0.0f, -10.0f}, 0.0f});

    RunFrame();
    EXPECT_FALSE(IsMarked(at));
    EXPECT_FALSE(IsMarked(above));
    EXPECT_TRUE(IsMarked(below));
    EXPECT_FALSE(IsMarked(notAProjectile));

    // The mark outlives the first frame; the entity itself goes during the second.
    RunFrame();
    EXPECT_FALSE(World().IsEntityAlive(below));
    EXPECT_TRUE(World().IsEntityAlive(at));
}
}  // namespace
}  // namespace Feature::Core
