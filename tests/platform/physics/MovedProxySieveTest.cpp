#include <box2d/box2d.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/FastPaths.h"

using namespace Engine;

namespace
{
constexpr int Ground = 0;
constexpr int Shots = 2;      // ignores itself; its trigger pairs with Ground are the world's own
constexpr int Detectors = 3;  // an ordinary layer: Box2D pairs its sensors with shots

/// A scene where teleported shots cross what they may and may not pair with: kinematic trigger units and one
/// another (all refused), a pile of solid boxes (solid shots only) and a sensor on an ordinary layer.
class MovedProxySieveTest : public PhysicsTest
{
protected:
    struct Run
    {
        std::vector<std::string> contacts;  // per frame: Box2D's contact list in its order
        std::vector<std::string> poses;     // per frame: every pile box's exact pose
        std::vector<std::string> calls;
    };

    Run Play(bool sieve, bool lookups = false)
    {
        const FastPaths::Scoped pairing(FastPaths::Path::PairSieve, sieve);
        const FastPaths::Scoped lookingUp(FastPaths::Path::MoverLookups, lookups);
        Physics2D::IgnoreLayerCollision(Shots, Shots);
        Physics2D::SetQueryOnlyTriggerLayers(Shots, Ground);
        Floor();
        // A still wall off to the side: with it the tree holds many times the proxies that move each step, so
        // the sieve may ask the tree about the moved ones instead of pairing them with every partner.
        for (int i = 0; i < 80; ++i)
            Box(Object("Brick" + std::to_string(i),
                       {12.0f + 0.5f * static_cast<float>(i % 4), 0.25f + 0.5f * static_cast<float>(i / 4)}),
                {0.5f, 0.5f});
        std::vector<Rigidbody2D*> pile;
        for (int i = 0; i < 12; ++i)
            pile.push_back(DynamicBox(
                "Box" + std::to_string(i),
                {0.9f * static_cast<float>(i % 4) - 1.4f, 0.5f + static_cast<float>(i / 4)}, {0.8f, 0.8f}));
        for (int i = 0; i < 4; ++i)
        {
            GameObject* unit =
                Object("Unit" + std::to_string(i), {-4.0f + 0.6f * static_cast<float>(i), 3.0f});
            unit->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            Box(unit, {1.2f, 1.8f})->SetIsTrigger(true);
        }
        GameObject* detector = Object("Detector", {3.0f, 1.5f});
        Box(detector, {0.5f, 3.0f})->SetIsTrigger(true);
        detector->SetLayer(Detectors);  // after its collider joined the world: its fixture changes layer
        ContactLog* log = detector->AddComponent<ContactLog>();

        std::vector<GameObject*> shots;
        for (int i = 0; i < 6; ++i)
        {
            GameObject* shot = Object("Shot" + std::to_string(i), {-5.0f, 0.0f});
            shot->SetLayer(Shots);
            auto* body = shot->AddComponent<Rigidbody2D>();
            body->SetGravityScale(0.0f);
            Box(shot, {0.5f, 0.2f})->SetIsTrigger(i % 2 == 0);
            shots.push_back(shot);
        }

        Run run;
        for (int frame = 0; frame < 150; ++frame)
        {
            for (std::size_t i = 0; i < shots.size(); ++i)
            {
                // Side by side, sweeping low through the pile and high through the units, both through the
                // detector.
                const float x = -5.0f + 0.07f * static_cast<float>(frame) + 0.15f * static_cast<float>(i);
                const float y = i < 3 ? 0.4f + 0.3f * static_cast<float>(i) : 2.8f;
                shots[i]->transform()->SetPosition({x, y, 0.0f});
            }
            RunFrames(1);
            std::string contacts;
            for (b2Contact* c = Physics2D::Current()->box2d().GetContactList(); c != nullptr;
                 c = c->GetNext())
                contacts +=
                    Name(c->GetFixtureA()) + "-" + Name(c->GetFixtureB()) + (c->IsTouching() ? "* " : " ");
            run.contacts.push_back(contacts);
            std::ostringstream poses;
            poses << std::hexfloat;
            for (const Rigidbody2D* box : pile)
                poses << box->position().x << "," << box->position().y << "," << box->rotation() << " ";
            run.poses.push_back(poses.str());
        }
        run.calls = log->calls;
        return run;
    }

    static std::string Name(b2Fixture* fixture)
    {
        return reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer)->gameObject()->name();
    }
};

TEST_F(MovedProxySieveTest, MakesBox2DsContactsInBox2DsOrder)
{
    const Run plain = Play(false);
    for (const bool lookups : {false, true})
    {
        SCOPED_TRACE(lookups ? "moved proxies looked up in the tree" : "moved proxies paired over a grid");
        Relaunch();
        const Run sieved = Play(true, lookups);
        ASSERT_EQ(sieved.contacts.size(), plain.contacts.size());
        for (std::size_t frame = 0; frame < plain.contacts.size(); ++frame)
        {
            ASSERT_EQ(sieved.contacts[frame], plain.contacts[frame]) << "frame " << frame;
            ASSERT_EQ(sieved.poses[frame], plain.poses[frame]) << "frame " << frame;
        }
        EXPECT_EQ(sieved.calls, plain.calls);
    }
    // The scene does what it is meant to: shots knock the pile about and cross the detector.
    EXPECT_GT(std::count(plain.calls.begin(), plain.calls.end(), std::string("TriggerEnter:Shot0")), 0);
    EXPECT_NE(plain.poses.front(), plain.poses.back());
}
}  // namespace
