#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/FastPaths.h"

using namespace Engine;

namespace
{
// Trigger contacts between these two layers are found by the world's own pass; the twin scene on the
// ordinary layers gets Box2D's.
constexpr int QueriedShots = 8;
constexpr int QueriedUnits = 0;
constexpr int PlainShots = 9;
constexpr int PlainUnits = 1;
// The twin scenes lie this far apart, out of each other's reach.
constexpr float TwinDistance = 100.0f;

/// Notes each contact call its object receives in a log shared by one scene: "<frame> <receiver>
/// <Kind>:<other>".
class SceneLog final : public Component, public IContactListener2D
{
public:
    std::vector<std::string>* log = nullptr;
    const int* frame = nullptr;

    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c.collider); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }

private:
    void Note(const char* kind, const Collider2D* other)
    {
        log->push_back(std::to_string(*frame) + " " + gameObject()->name() + " " + kind + ":" +
                       other->gameObject()->name());
    }
};

/// One copy of a case's scene: units as the game makes them (a kinematic body with a trigger box on a child)
/// and a projectile (a dynamic body without gravity, moved through its transform).
struct Twin
{
    float y = 0.0f;
    std::vector<std::string> log;
    GameObject* shot = nullptr;
    std::vector<GameObject*> units;

    Collider2D* ShotCollider() const { return shot->GetComponent<Collider2D>(); }
    Collider2D* UnitCollider(std::size_t i) const
    {
        return units[i]->ChildObject(0)->GetComponent<Collider2D>();
    }
    void MoveShot(float x) const { shot->transform()->SetPosition({x, y, 0.0f}); }
};

struct QueriedCase
{
    const char* name;
    std::vector<float> unitsAt;  // x of each unit
    float shotFrom;              // x of the projectile at frame 0 ...
    float shotSpeed;             // ... and its move per frame
    bool solidShot;
    /// Runs before each frame's move, on both twins.
    std::function<void(int frame, Twin& twin)> script;
};

void PrintTo(const QueriedCase& c, std::ostream* out)
{
    *out << c.name;
}

class QueriedContactsTest : public PhysicsTest, public ::testing::WithParamInterface<QueriedCase>
{
protected:
    void Build(Twin& twin, int shotLayer, int unitLayer, const int& frame)
    {
        const QueriedCase& c = GetParam();
        auto listen = [&](GameObject* go)
        {
            auto* log = go->AddComponent<SceneLog>();
            log->log = &twin.log;
            log->frame = &frame;
        };
        for (std::size_t i = 0; i < c.unitsAt.size(); ++i)
        {
            GameObject* unit = Object("Unit" + std::to_string(i + 1), {c.unitsAt[i], twin.y});
            unit->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            GameObject* hitbox = Object("Hitbox" + std::to_string(i + 1), {0.0f, 0.1f}, unit->transform());
            Box(hitbox, {1.25f, 1.8f})->SetIsTrigger(true);
            unit->SetLayer(unitLayer);
            hitbox->SetLayer(unitLayer);
            listen(unit);
            twin.units.push_back(unit);
        }
        // Still scenery far off on the units' layer, which then has many times the shot's colliders: the shot
        // is looked up in Box2D's tree, unless the lookups are switched off.
        for (int i = 0; i < 8; ++i)
        {
            GameObject* rock =
                Object("Rock" + std::to_string(i), {2.0f * static_cast<float>(i), twin.y + 30.0f});
            Box(rock, {1.0f, 1.0f})->SetIsTrigger(true);
            rock->SetLayer(unitLayer);
        }
        twin.shot = Object("Shot", {c.shotFrom, twin.y});
        auto* body = twin.shot->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetFreezeRotation(true);
        body->SetContinuous(true);
        Box(twin.shot, {0.6f, 0.3f})->SetIsTrigger(!c.solidShot);
        twin.shot->SetLayer(shotLayer);
        listen(twin.shot);
    }
};

TEST_P(QueriedContactsTest, GivesTheCallsBox2DGivesInTheSameFrames)
{
    const QueriedCase& c = GetParam();
    for (const bool lookups : {true, false})
    {
        SCOPED_TRACE(lookups ? "shot looked up in the tree" : "all boxes paired over a grid");
        const FastPaths::Scoped pairing(FastPaths::Path::MoverLookups, lookups);
        Physics2D::SetQueryOnlyTriggerLayers(QueriedShots, QueriedUnits);
        ASSERT_TRUE(Physics2D::GetQueryOnlyTriggerLayers(QueriedUnits, QueriedShots));
        ASSERT_FALSE(Physics2D::GetQueryOnlyTriggerLayers(PlainShots, PlainUnits));
        int frame = 0;
        Twin queried;
        Twin plain;
        plain.y = TwinDistance;
        Build(queried, QueriedShots, QueriedUnits, frame);
        Build(plain, PlainShots, PlainUnits, frame);

        for (frame = 0; frame < 120; ++frame)
        {
            for (Twin* twin : {&queried, &plain})
            {
                if (c.script) c.script(frame, *twin);
                if (c.shotSpeed != 0.0f && twin->shot != nullptr)
                    twin->MoveShot(c.shotFrom + c.shotSpeed * static_cast<float>(frame));
            }
            RunFrames(1);
        }

        ASSERT_FALSE(plain.log.empty());
        EXPECT_EQ(queried.log, plain.log);
        Relaunch();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueriedContactsTest,
    ::testing::Values(QueriedCase{"EntersStaysLeaves", {0.0f}, -3.0f, 0.05f, false, nullptr},
                      QueriedCase{"SolidShotThroughTriggers", {0.0f}, -3.0f, 0.05f, true, nullptr},
                      QueriedCase{"TwoUnitsOverlappingEachOther", {0.0f, 0.7f}, -3.0f, 0.05f, false, nullptr},
                      // Made inside both at once: two enters in one step.
                      QueriedCase{"BornInsideTwoUnits", {0.0f, 0.3f}, 0.15f, 0.02f, false, nullptr},
                      QueriedCase{"UnitDestroyedWhileOverlapped",
                                  {0.0f, 0.7f},
                                  -3.0f,
                                  0.05f,
                                  false,
                                  [](int frame, Twin& twin)
                                  {
                                      if (frame == 60) Object::Destroy(twin.units[0]);
                                  }},
                      QueriedCase{"ShotDestroyedMidContact",
                                  {0.0f},
                                  -3.0f,
                                  0.05f,
                                  false,
                                  [](int frame, Twin& twin)
                                  {
                                      if (frame == 62)
                                      {
                                          Object::Destroy(twin.shot);
                                          twin.shot = nullptr;
                                      }
                                  }},
                      QueriedCase{"ColliderDisabledThenEnabled",
                                  {0.0f},
                                  -3.0f,
                                  0.05f,
                                  false,
                                  [](int frame, Twin& twin)
                                  {
                                      if (frame == 58) twin.UnitCollider(0)->SetEnabled(false);
                                      if (frame == 64) twin.UnitCollider(0)->SetEnabled(true);
                                  }},
                      QueriedCase{"ShotOutOfTheSimulationThenBack",
                                  {0.0f},
                                  -3.0f,
                                  0.05f,
                                  false,
                                  [](int frame, Twin& twin)
                                  {
                                      if (frame == 58)
                                          twin.shot->GetComponent<Rigidbody2D>()->SetSimulated(false);
                                      if (frame == 64)
                                          twin.shot->GetComponent<Rigidbody2D>()->SetSimulated(true);
                                  }},
                      QueriedCase{"UnitTurnedDynamicMidContact",
                                  {0.0f},
                                  -3.0f,
                                  0.05f,
                                  false,
                                  [](int frame, Twin& twin)
                                  {
                                      if (frame == 60)
                                      {
                                          auto* body = twin.units[0]->GetComponent<Rigidbody2D>();
                                          body->SetGravityScale(0.0f);
                                          body->SetBodyType(RigidbodyType2D::Dynamic);
                                      }
                                  }},
                      QueriedCase{"ShotRebuiltByAScaleChange",
                                  {0.0f},
                                  -3.0f,
                                  0.05f,
                                  false,
                                  [](int frame, Twin& twin)
                                  {
                                      if (frame == 60)
                                          twin.shot->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
                                  }},
                      // Faces off the axes: the turned shot against a straight and a turned unit.
                      QueriedCase{"TurnedShotThroughStraightAndTurnedUnits",
                                  {0.0f, 1.6f},
                                  -3.0f,
                                  0.05f,
                                  false,
                                  [](int frame, Twin& twin)
                                  {
                                      if (frame != 0) return;
                                      twin.shot->transform()->SetRotation(35.0f);
                                      twin.units[1]->transform()->SetRotation(20.0f);
                                  }},
                      // Stopped inside: both bodies fall asleep and the stays stop, until the shot moves on.
                      QueriedCase{
                          "ShotRestsInsideThenLeaves",
                          {0.0f},
                          0.0f,
                          0.0f,
                          false,
                          [](int frame, Twin& twin)
                          {
                              if (frame >= 100)
                                  twin.shot->transform()->SetPosition({0.1f * (frame - 99), twin.y, 0.0f});
                          }}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace
{
/// Notes the index of each unit its shot enters, in one log shared by all shots.
class EnterOrderLog final : public Component, public IContactListener2D
{
public:
    std::vector<int>* entered = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override
    {
        entered->push_back(std::stoi(other->gameObject()->name()));
    }
};

/// One delivery holds the queried pass's enters, in the order of their pairs, and Box2D's, in its tree's
/// order: the calls still go out pair by pair in the order the pairs' colliders were made.
TEST_F(PhysicsTest, EntersFoundBothWaysInOneStepGoOutInTheOrderTheCollidersWereMade)
{
    Physics2D::SetQueryOnlyTriggerLayers(QueriedShots, QueriedUnits);
    constexpr int Units = 80;  // every other one on the queried layers
    for (int i = 0; i < Units; ++i)
    {
        GameObject* unit = Object(std::to_string(i), {2.0f * static_cast<float>(i), 0.0f});
        Box(unit, {1.0f, 1.0f})->SetIsTrigger(true);
        unit->SetLayer(i % 2 == 0 ? QueriedUnits : PlainUnits);
    }
    RunFrames(1);
    std::vector<int> entered;
    // One shot inside each unit, made in a scrambled order.
    for (int made = 0; made < Units; ++made)
    {
        const int i = made * 37 % Units;
        GameObject* shot = Object("Shot", {2.0f * static_cast<float>(i), 0.0f});
        shot->SetLayer(i % 2 == 0 ? QueriedShots : PlainShots);
        shot->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        Box(shot, {0.3f, 0.3f})->SetIsTrigger(true);
        shot->AddComponent<EnterOrderLog>()->entered = &entered;
    }
    RunFrames(1);

    std::vector<int> inOrder(Units);
    for (int i = 0; i < Units; ++i) inOrder[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(entered, inOrder);
}
}  // namespace
