#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/SceneRegistry.h"

using namespace Engine;

namespace
{
// The calls in order with the repeated stays folded: "TriggerEnter:Ball", "TriggerStay:Ball", ...
std::vector<std::string> Folded(const std::vector<std::string>& calls)
{
    std::vector<std::string> folded;
    for (const auto& c : calls)
        if (folded.empty() || folded.back() != c) folded.push_back(c);
    return folded;
}
}  // namespace

TEST_F(PhysicsTest, SensorGivesOneEnterThenStaysThenOneExit)
{
    GameObject* sensor = Object("Sensor", {0.0f, 0.0f});
    Box(sensor, {1.0f, 1.0f})->SetIsTrigger(true);
    auto* sensorLog = sensor->AddComponent<ContactLog>();

    GameObject* ball = Object("Ball", {-2.0f, 0.0f});
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetVelocity({2.0f, 0.0f});
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* ballLog = ball->AddComponent<ContactLog>();

    RunSeconds(3.0f);

    using V = std::vector<std::string>;
    EXPECT_EQ(Folded(sensorLog->calls), (V{"TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(Folded(ballLog->calls), (V{"TriggerEnter:Sensor", "TriggerStay:Sensor", "TriggerExit:Sensor"}));
    // 1.4 units of overlap at 2 units/s is 0.7 s, about 35 steps of 0.02 s.
    EXPECT_GT(sensorLog->Count("TriggerStay:Ball"), 25);
    EXPECT_FLOAT_EQ(body->velocity().x, 2.0f);  // a trigger pushes nothing
}

TEST_F(PhysicsTest, ContactOfAChildColliderReachesTheBodyObjectUntilItSleeps)
{
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* root = Object("Item", {0.0f, 1.0f});
    auto* body = root->AddComponent<Rigidbody2D>();
    auto* rootLog = root->AddComponent<ContactLog>();
    Box(Object("Hit", {0.0f, 0.0f}, Object("View", {0.0f, 0.0f}, root->transform())->transform()),
        {0.5f, 0.5f});

    RunSeconds(3.0f);
    ASSERT_TRUE(body->IsSleeping());

    EXPECT_EQ(rootLog->Count("CollisionEnter:Floor"), 1);
    EXPECT_EQ(floorLog->Count("CollisionEnter:Hit"), 1);
    EXPECT_GT(rootLog->Count("CollisionStay:Floor"), 0);
    // Resting bodies are quiet: no stays once asleep.
    const std::size_t before = rootLog->calls.size();
    RunSeconds(1.0f);
    EXPECT_EQ(rootLog->calls.size(), before);
}

TEST_F(PhysicsTest, ListenerMayDestroyOrDisableInsideItsCallback)
{
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    floorLog->onEnter = [](Collider2D* other)
    {
        if (other->gameObject()->name() == "Doomed")
            Object::Destroy(other->gameObject());
        else
            other->SetEnabled(false);
    };
    DynamicBox("Doomed", {-2.0f, 1.0f}, {0.5f, 0.5f});
    Rigidbody2D* faller = DynamicBox("Faller", {2.0f, 1.0f}, {0.5f, 0.5f});
    auto* fallerLog = faller->gameObject()->AddComponent<ContactLog>();

    RunSeconds(2.0f);

    EXPECT_EQ(floorLog->Count("CollisionEnter:Doomed"), 1);
    EXPECT_EQ(floorLog->Count("CollisionEnter:Faller"), 1);
    // The disabled collider parts from the floor at once and its body falls through.
    EXPECT_EQ(floorLog->Count("CollisionExit:Faller"), 1);
    EXPECT_EQ(fallerLog->Count("CollisionExit:Floor"), 1);
    EXPECT_LT(faller->transform()->position().y, -5.0f);
    EXPECT_EQ(Physics2D::Current()->bodyCount(), 2);
}

namespace
{
/// A 0.1-wide projectile that the game moves 1.5 units past a 0.2-wide trigger in one frame of five physics
/// steps: moved whole in the first step it lands beyond the trigger; spread over the steps it passes through.
class FastMove : public PhysicsTest, public testing::WithParamInterface<bool>
{
};

TEST_P(FastMove, AContinuousBodyMeetsWhatLiesOnItsWayInAFrameOfSeveralSteps)
{
    const bool continuous = GetParam();
    Engine::GameObject* wall = Object("Wall", {0.75f, 0.0f});
    Box(wall, {0.2f, 2.0f})->SetIsTrigger(true);
    Engine::Rigidbody2D* arrow = DynamicBox("Arrow", {0.0f, 0.0f}, {0.1f, 0.1f});
    arrow->SetGravityScale(0.0f);
    arrow->SetContinuous(continuous);
    auto* log = arrow->gameObject()->AddComponent<ContactLog>();
    runtime().Frame(0.02f);
    arrow->transform()->SetPosition({1.5f, 0.0f, 0.0f});
    runtime().Frame(0.1f);
    ASSERT_EQ(runtime().lastFixedStepCount(), 5);
    const bool met = std::find(log->calls.begin(), log->calls.end(), "TriggerEnter:Wall") != log->calls.end();
    EXPECT_EQ(met, continuous);
    // Wherever it went on the way, the frame ends with the body where the game put it.
    EXPECT_FLOAT_EQ(arrow->position().x, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Body, FastMove, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Continuous" : "Discrete"; });
}  // namespace

namespace
{
/// On its first Stay, frees the other ball there and then, as the end of a frame would.
class FreesTheOtherOnStay final : public Engine::Component, public Engine::IContactListener2D
{
public:
    Engine::GameObject* other = nullptr;
    std::vector<std::string> stays;

    void OnTriggerStay2D(Engine::Collider2D* collider) override
    {
        stays.push_back(collider->gameObject()->name());
        if (other == nullptr) return;
        Engine::Object::Destroy(other);
        other = nullptr;
        Engine::SceneRegistry::Instance().ProcessDestroys();
    }
};
}  // namespace

TEST_F(PhysicsTest, AColliderFreedDuringTheStaysHearsNoneOfItsOwnLaterStays)
{
    GameObject* sensor = Object("Sensor", {0.0f, 0.0f});
    Box(sensor, {2.0f, 2.0f})->SetIsTrigger(true);
    std::vector<GameObject*> balls;
    for (const char* name : {"First", "Second"})
    {
        balls.push_back(DynamicBox(name, {0.0f, 0.0f}, {0.2f, 0.2f})->gameObject());
        balls.back()->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        balls.back()->AddComponent<ContactLog>();
    }
    RunFrames(1);  // the enters
    auto* freeing = balls[0]->AddComponent<FreesTheOtherOnStay>();
    freeing->other = balls[1];

    RunSeconds(0.1f);

    // The first ball goes on hearing its Stays; the second, freed while its Stay was still to come, is
    // never reached again.
    ASSERT_GT(freeing->stays.size(), 1u);
    EXPECT_EQ(freeing->stays, std::vector<std::string>(freeing->stays.size(), "Sensor"));
}
