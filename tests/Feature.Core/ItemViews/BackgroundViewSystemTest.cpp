/*
 * Drives the background picture with loop events and checks which sprite is shown. Set-up puts two
 * sprites in the context's templates, starts the system, and gives a background entity an object
 * whose child renderer shows the first sprite. Tests then raise LoopCompleteEvent, run a frame and
 * compare the shown sprite with the expected one.
 */
#include "Feature.Core/Ecs/Systems/View/BackgroundViewSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "Feature.Core/Ecs/Components/Background.h"
#include "Feature.Core/Ecs/Components/LoopCompleteEvent.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"
#include "engine/Rendering/Sprite.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

class BackgroundViewSystemTest : public ViewSystemFixture
{
protected:
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        first = Engine::Sprite::CreateSolid(4, 4, Engine::Color::white());
        second = Engine::Sprite::CreateSolid(4, 4, Engine::Color::white());
        // The templates take raw pointers, so the fixture's shared pointers keep both sprites
        // alive while the system uses them.
        Context().Templates = GameplayContext::TemplatesData(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, {}, {}, {}, {},
            {}, {}, {first.get(), second.get()}, nullptr, nullptr, nullptr, nullptr, nullptr);
        AddSystem<BackgroundViewSystem>();
        Init();
        Engine::GameObject* object = Engine::GameObject::Create("background");
        renderer = Engine::GameObject::Create("picture", object->transform())
                       ->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(first);
        const int background = World().NewEntity();
        Add<Background>(background);
        Add(background, Viewable{object});
    }

    // Gives the address because the two sprites have the same size and colour; only identity tells
    // them apart.
    const Engine::Sprite* Shown() const { return renderer->sprite().get(); }

    std::shared_ptr<Engine::Sprite> first;
    std::shared_ptr<Engine::Sprite> second;
    Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(BackgroundViewSystemTest, EachCompletedLoopSwitchesBetweenTheFirstTwoPictures)
{
    RunFrames(3);
    EXPECT_EQ(Shown(), first.get()) << "no loop completed yet";

    const Engine::Sprite* expected[] = {second.get(), first.get(), second.get(), first.get()};
    for (const Engine::Sprite* picture : expected)
    {
        MakeIntent<LoopCompleteEvent>();
        RunFrames(1);
        EXPECT_EQ(Shown(), picture);
        // A second frame with no new event must leave the picture alone, or one loop would switch
        // it twice.
        RunFrames(1);
        EXPECT_EQ(Shown(), picture) << "one switch per loop";
    }
}

TEST_F(BackgroundViewSystemTest, AnyOtherPictureGivesWayToTheFirst)
{
    // This sprite is neither of the two templates, so the switch has no current place in the pair
    // and must fall back to the first.
    renderer->SetSprite(Engine::Sprite::CreateSolid(2, 2, Engine::Color::white()));
    MakeIntent<LoopCompleteEvent>();
    RunFrames(1);
    EXPECT_EQ(Shown(), first.get());
}
}  // namespace
}  // namespace Feature::Core
