/*
 * Checks what GameObjects and components go through from creation to being freed: hook order,
 * activation, destruction, copying, lookups and change counts. Components write to g_events or
 * g_frameHooks, and many tests make changes, run frames and compare the recorded order. On an
 * active object in the scene AddComponent runs Awake and OnEnable at once, while Start waits for
 * the next update. A destroyed object is marked at once but freed at the end of the frame. The
 * FrameHooks and Frees tests run with an engine fast path on and off and expect the same result.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectRemap.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Transform.h"
#include "support/EitherWay.h"
#include "support/HeadlessTest.h"

namespace
{
// Written by Probe and Freed. It outlives the single test, so the fixtures that use it empty it in
// SetUp.
std::vector<std::string> g_events;

// Records "<object>.<hook>" for every hook it gets.
class Probe : public Engine::Component
{
public:
    // Counts this component's own updates, for tests where the order of events does not matter.
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Reads the name from the object when the hook runs, so the object must still be there and
    // shows up under the name it has at that moment.
    void Note(const char* hook) { g_events.push_back(gameObject()->name() + "." + hook); }
};

// Points at another object of its tree, so copies must be re-pointed.
class Link : public Engine::Component
{
public:
    // Not owned, and null until a test sets it.
    Engine::GameObject* target = nullptr;
    // Re-points the copy: a target inside the copied tree becomes its copy, and one outside stays
    // as it is, since Map passes unknown objects through.
    void RemapReferences(const Engine::ObjectRemap& remap) override { target = remap.Map(target); }
};

class NotCopyable : public Engine::Component
{
public:
    // Must be declared, as the deleted copy constructor stops the compiler from supplying a
    // default one.
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
};

class LifecycleTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        g_events.clear();
        HeadlessTest::SetUp();
    }

    using Change = std::pair<const char*, std::function<void()>>;
    /// Makes each change, then a frame: count must grow with every one when `grows`, and stand otherwise.
    void ExpectCount(std::span<const Change> changes, const std::function<std::uint64_t()>& count, bool grows)
    {
        // The changes build on each other, so their order in the list matters.
        for (const auto& [what, change] : changes)
        {
            SCOPED_TRACE(what);
            const std::uint64_t before = count();
            change();
            // Destroyed objects and components go at the end of the frame, so the count is read
            // again after one has run.
            RunFrames(1);
            if (grows)
                EXPECT_GT(count(), before);
            else
                EXPECT_EQ(count(), before);
        }
    }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunAtCreationFirstFrameAndEndOfFrame)
{
    auto* go = Engine::GameObject::Create("a");
    go->AddComponent<Probe>();
    // Both hooks ran inside AddComponent, before any frame.
    EXPECT_EQ(g_events, (Events{"a.Awake", "a.OnEnable"}));

    RunFrames(1);
    EXPECT_EQ(g_events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));

    g_events.clear();
    Engine::Object::Destroy(go);
    // The mark is set at once, while the pointer stays valid until the frame ends.
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_TRUE(g_events.empty()) << "destruction waits for the end of the frame";
    RunFrames(1);
    // Destroyed objects are no longer updated in the frame they were destroyed in.
    EXPECT_EQ(g_events, (Events{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(Engine::Scene::objectCount(), 0u);
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivation)
{
    auto* go = Engine::GameObject::Create("a");
    // Inactive before the component arrives, so even Awake is held back.
    go->SetActive(false);
    go->AddComponent<Probe>();
    RunFrames(2);
    EXPECT_TRUE(g_events.empty());

    go->SetActive(true);
    RunFrames(1);
    go->SetActive(false);
    // OnDisable comes from SetActive itself, with no frame in between.
    EXPECT_EQ(g_events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeButNotInactiveChildren)
{
    auto* parent = Engine::GameObject::Create("p");
    auto* child = Engine::GameObject::Create("c", parent->transform());
    auto* off = Engine::GameObject::Create("off", parent->transform());
    child->AddComponent<Probe>();
    // Switched off before its Probe is added, so that Probe has not woken. Its own flag keeps it
    // off when the parent comes back.
    off->SetActive(false);
    off->AddComponent<Probe>();
    g_events.clear();

    parent->SetActive(false);
    EXPECT_EQ(g_events, (Events{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf() is the object's own flag; activeInHierarchy() also needs its parents to be
    // active.
    EXPECT_TRUE(child->activeSelf());

    g_events.clear();
    parent->SetActive(true);
    EXPECT_EQ(g_events, (Events{"c.OnEnable"}));
}

// What a search down a tree found holds while the tree's count stands: every change within the tree moves it,
// none elsewhere does.
TEST_F(LifecycleTest, ATreeCountsTheChangesWithinItAndNoneElsewhere)
{
    using Engine::GameObject;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* leaf = GameObject::Create("leaf", child->transform());
    GameObject* other = GameObject::Create("other");
    GameObject* spare = GameObject::Create("spare");
    // The steps lean on each other: the Probe added first is the one destroyed later, spare must
    // move in before it can move out, and leaf goes last because the steps before it need it.
    const Change within[] = {
        {"a component added below", [&] { leaf->AddComponent<Probe>(); }},
        {"a name below", [&] { leaf->SetName("renamed"); }},
        {"activity below", [&] { leaf->SetActive(false); }},
        {"an object made below", [&] { GameObject::Create("new", child->transform()); }},
        {"an object moved in", [&] { spare->transform()->SetParent(leaf->transform()); }},
        {"an object moved out", [&] { spare->transform()->SetParent(other->transform()); }},
        {"a component destroyed below", [&] { Engine::Object::Destroy(leaf->GetComponent<Probe>()); }},
        {"an object destroyed below", [&] { Engine::Object::Destroy(leaf); }},
    };
    ExpectCount(
        within, [&] { return root->treeChanges(); }, true);
    // By now spare sits under other, so destroying other takes along an object that was in root's
    // tree for a while. Root's count must still stand.
    const Change elsewhere[] = {
        {"an object made", [&] { GameObject::Create("unrelated"); }},
        {"a component added elsewhere", [&] { other->AddComponent<Probe>(); }},
        {"an object destroyed elsewhere", [&] { Engine::Object::Destroy(other); }},
    };
    ExpectCount(
        elsewhere, [&] { return root->treeChanges(); }, false);
}

// What a search up the parents found holds while the line's count stands: changes to the object or above it
// move it, changes below it or elsewhere do not.
TEST_F(LifecycleTest, ALineOfParentsCountsTheChangesOnItAndNoneBelowOrElsewhere)
{
    using Engine::GameObject;
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root->transform());
    GameObject* object = GameObject::Create("object", middle->transform());
    GameObject* below = GameObject::Create("below", object->transform());
    GameObject* other = GameObject::Create("other");
    // The last two steps prepare the second list: middle goes under other and takes object along,
    // then object returns to root. That leaves other outside object's line, so a component added
    // to it counts as elsewhere.
    const Change on[] = {
        {"a component added above", [&] { root->AddComponent<Probe>(); }},
        {"a component destroyed above", [&] { Engine::Object::Destroy(root->GetComponent<Probe>()); }},
        {"activity above", [&] { middle->SetActive(false); }},
        {"a new parent above", [&] { middle->transform()->SetParent(other->transform()); }},
        {"its own new parent", [&] { object->transform()->SetParent(root->transform()); }},
    };
    ExpectCount(
        on, [&] { return object->lineChanges(); }, true);
    const Change off[] = {
        {"a component added below", [&] { below->AddComponent<Probe>(); }},
        {"an object made below", [&] { GameObject::Create("new", below->transform()); }},
        {"a component added elsewhere", [&] { other->AddComponent<Probe>(); }},
    };
    ExpectCount(
        off, [&] { return object->lineChanges(); }, false);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren)
{
    auto* parent = Engine::GameObject::Create("p");
    auto* child = Engine::GameObject::Create("c", parent->transform());
    child->AddComponent<Probe>();
    // Lets the test ask about the object after it is freed, when child may no longer be followed.
    Engine::ObjectRef<Engine::GameObject> childRef(child);
    Engine::Object::Destroy(parent);
    // The mark reaches the child within the Destroy call and the reference turns false with it,
    // though the child is not freed yet.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_FALSE(childRef);
    RunFrames(1);
    EXPECT_EQ(g_events, (Events{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(Engine::Scene::objectCount(), 0u);
    EXPECT_EQ(childRef.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAChildDetachesItFromItsParent)
{
    auto* parent = Engine::GameObject::Create("p");
    auto* child = Engine::GameObject::Create("c", parent->transform());
    Engine::Object::Destroy(child);
    RunFrames(1);
    // A freed child left in the parent's list would be a dangling pointer.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_FALSE(parent->IsDestroyed());
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyIt)
{
    auto* go = Engine::GameObject::Create("a");
    auto* probe = go->AddComponent<Probe>();
    Engine::Object::Destroy(probe);
    // Lookups skip a destroyed component at once, though it is not freed until the frame ends.
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    RunFrames(1);
    // What is left is the Transform, which cannot be destroyed alone.
    EXPECT_EQ(go->components().size(), 1u);
    EXPECT_EQ(g_events.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyHappensAtTheEndOfTheFrameThatReachesTheDelay)
{
    _frameDelta = 0.1f;
    auto* go = Engine::GameObject::Create("a");
    go->AddComponent<Probe>();
    Engine::ObjectRef<Engine::GameObject> ref(go);
    // With frames of 0.1 s, 0.25 s falls between the second frame at 0.2 and the third at 0.3, so
    // the third one destroys it.
    Engine::Object::Destroy(go, 0.25f);
    RunFrames(2);  // t = 0.2
    EXPECT_TRUE(ref);
    EXPECT_FALSE(go->IsDestroyed());
    RunFrames(1);  // t = 0.3
    // The object is freed by now, so the check goes through the reference and not through go.
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_events.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, ShorterDelayBringsDestructionForward)
{
    _frameDelta = 0.1f;
    auto* go = Engine::GameObject::Create("a");
    Engine::ObjectRef<Engine::GameObject> ref(go);
    Engine::Object::Destroy(go, 5.0f);
    // The earlier of the two times counts: 0.1 s, which the first frame reaches, instead of 5 s.
    Engine::Object::Destroy(go, 0.1f);
    RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectsDestroyedFromOnDestroyGoInTheSameFrame)
{
    struct Chain : Engine::Component
    {
        Engine::GameObject* next = nullptr;
        // Called while the end-of-frame destruction is already under way, so that pass must also
        // pick up what is marked during it.
        void OnDestroy() override { Engine::Object::Destroy(next); }
    };
    auto* a = Engine::GameObject::Create("a");
    auto* b = Engine::GameObject::Create("b");
    a->AddComponent<Chain>()->next = b;
    Engine::Object::Destroy(a);
    RunFrames(1);
    // b went together with a; had it waited for another frame, one object would remain.
    EXPECT_EQ(Engine::Scene::objectCount(), 0u);
}

TEST_F(LifecycleTest, LoadEmptyKeepsOnlyObjectsMarkedToSurvive)
{
    auto* kept = Engine::GameObject::Create("kept");
    auto* keptChild = Engine::GameObject::Create("keptChild", kept->transform());
    auto* gone = Engine::GameObject::Create("gone");
    Engine::GameObject::Create("goneChild", gone->transform());
    // Marking the parent is enough to keep its child too.
    Engine::Object::DontDestroyOnLoad(kept);

    Engine::Scene::LoadEmpty();
    RunFrames(1);
    EXPECT_EQ(Engine::Scene::AllObjects(), (std::vector<Engine::GameObject*>{kept, keptChild}));
    EXPECT_EQ(Engine::Scene::Find("gone"), nullptr);
    // Find also takes a path of names from parent to child, parted by slashes.
    EXPECT_EQ(Engine::Scene::Find("kept/keptChild"), keptChild);
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstUpdateOfComponentsAddedDuringAFrame)
{
    struct Spawner : Engine::Component
    {
        bool spawned = false;
        void Update() override
        {
            // One spawn is enough: another in the second frame would add its own Awake and
            // OnEnable to the expected list.
            if (spawned) return;
            spawned = true;
            Engine::GameObject::Create("late")->AddComponent<Probe>();
        }
    };
    Engine::GameObject::Create("spawner")->AddComponent<Spawner>();
    RunFrames(1);
    // The Probe was added in the middle of Update: it is awake and enabled at once, but its Start
    // and first Update wait for the next frame.
    EXPECT_EQ(g_events, (Events{"late.Awake", "late.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(g_events, (Events{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentsStartWhenFirstEnabled)
{
    auto* probe = Engine::GameObject::Create("a")->AddComponent<Probe>();
    // Awake and OnEnable have already run in AddComponent, so the events show a disable and a
    // second enable before Start.
    probe->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(probe->updates, 0);
    probe->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(g_events,
              (Events{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndWakesItBeforeReturning)
{
    auto* original = Engine::GameObject::CreateTemplate("enemy");
    original->SetTag("Enemy");
    original->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto* body = Engine::GameObject::CreateTemplate("body", original->transform());
    body->AddComponent<Probe>();
    // Added after body's Probe, yet the copy's hooks run for enemy first: their order goes from
    // parent to child, not by when the components were added.
    original->AddComponent<Probe>();
    // Points inside the template's own tree, so the copy's Link must end up at the copied body.
    original->AddComponent<Link>()->target = body;
    RunFrames(1);
    EXPECT_TRUE(g_events.empty()) << "templates get no hooks";

    auto* parent = Engine::GameObject::Create("level");
    // The copy keeps its local position (1, 2, 0) under a parent at (10, 0, 0), which gives the
    // world position (11, 2, 0).
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    Engine::GameObject* copy = Engine::Object::Instantiate(*original, parent->transform());
    // All four hooks ran inside Instantiate, so the caller gets a copy that is already awake.
    EXPECT_EQ(g_events, (Events{"enemy.Awake", "enemy.OnEnable", "body.Awake", "body.OnEnable"}));
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), Engine::Vector3(11.0f, 2.0f, 0.0f));
    Engine::GameObject* copiedBody = copy->transform()->Find("body")->gameObject();
    EXPECT_NE(copiedBody, body);
    EXPECT_EQ(copy->GetComponent<Link>()->target, copiedBody);
    EXPECT_EQ(copy->GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(Engine::Scene::Find("body"), copiedBody) << "templates are not in the scene";
}

TEST_F(LifecycleTest, ARemapGivesTheLastCopyAddedForAnOriginalAndPassesOthersThrough)
{
    std::vector<Engine::GameObject*> objects;
    for (int i = 0; i < 6; ++i) objects.push_back(Engine::GameObject::Create("o"));
    Engine::ObjectRemap remap;
    remap.Add(objects[0], objects[1]);
    remap.Add(objects[2], objects[3]);
    // Asked in between, so whatever the remap prepares for lookups must still take in the Adds
    // that follow.
    EXPECT_EQ(remap.Map(objects[0]), objects[1]);
    // Added after it was first asked, and again for an original it holds.
    remap.Add(objects[4], objects[5]);
    remap.Add(objects[0], objects[4]);
    remap.Add(objects[0], objects[2]);
    // The last of three copies wins, and the answer is not followed further: objects[2] is itself
    // an original with objects[3] as its copy, yet it comes back as it is.
    EXPECT_EQ(remap.Map(objects[0]), objects[2]);
    EXPECT_EQ(remap.Map(objects[2]), objects[3]);
    EXPECT_EQ(remap.Map(objects[4]), objects[5]);
    EXPECT_EQ(remap.Map(objects[5]), objects[5]) << "not in the copied tree";
    // Contains looks at originals, and objects[1] was added only as a copy.
    EXPECT_FALSE(remap.Contains(objects[1]));
    // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(remap.Map<Engine::GameObject>(nullptr), nullptr);
}

TEST_F(LifecycleTest, InstantiateOfAnUncopyableComponentFailsWithoutLeavingObjects)
{
    auto* original = Engine::GameObject::CreateTemplate("broken");
    // The component sits on the child, so the failure concerns the whole tree and not just the
    // object handed to Instantiate.
    Engine::GameObject::CreateTemplate("child", original->transform())->AddComponent<NotCopyable>();
    EXPECT_THROW(Engine::Object::Instantiate(*original), std::logic_error);
    // Templates are not counted in the scene, so zero means that no half-made copy was left
    // behind.
    EXPECT_EQ(Engine::Scene::objectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentsFromFactoriesCloneAsTheirOwnTypeOrNotAtAll)
{
    struct Health : Engine::Component
    {
        int hp = 0;
    };
    auto* made = Engine::GameObject::CreateTemplate("made");
    // Held as a base pointer, but MakeComponent recorded how to clone a Health, so the copy keeps
    // its type and its hp of 30.
    std::unique_ptr<Engine::Component> recorded = Engine::MakeComponent<Health>();
    static_cast<Health*>(recorded.get())->hp = 30;
    made->AddComponent(std::move(recorded));
    Engine::GameObject* copy = Engine::Object::Instantiate(*made);
    ASSERT_NE(copy->GetComponent<Health>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Health>()->hp, 30);

    // Handed over as a base pointer without a recorded cloner: copying it as Component would slice it.
    auto* sliced = Engine::GameObject::CreateTemplate("sliced");
    // The conversion happens before AddComponent sees the component, so the static type Health is
    // lost by then.
    sliced->AddComponent(std::unique_ptr<Engine::Component>(std::make_unique<Health>()));
    EXPECT_THROW(Engine::Object::Instantiate(*sliced), std::logic_error);
}

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndOthersStillRun)
{
    struct Faulty : Engine::Component
    {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Made before the probe, so its throw comes ahead of the probe's update in each frame.
    Engine::GameObject::Create("f")->AddComponent<Faulty>();
    auto* probe = Engine::GameObject::Create("a")->AddComponent<Probe>();
    RunFrames(2);
    EXPECT_EQ(probe->updates, 2);
    // One for each of the two frames: a component that threw is called again in the next one.
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 2u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Exception, "std::runtime_error: boom"));
}

TEST_F(LifecycleTest, ComponentLookupsFollowTheHierarchy)
{
    auto* root = Engine::GameObject::Create("root");
    auto* mid = Engine::GameObject::Create("mid", root->transform());
    auto* leaf = Engine::GameObject::Create("leaf", mid->transform());
    auto* hidden = Engine::GameObject::Create("hidden", root->transform());
    auto* leafProbe = leaf->AddComponent<Probe>();
    auto* rootLink = root->AddComponent<Link>();
    hidden->AddComponent<Probe>();
    hidden->SetActive(false);

    // hidden has a Probe as well, but it is inactive, so searches pass it over unless true is
    // given, as for the count of 2 below.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), leafProbe);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent<Link>(), rootLink);
    // The search upwards starts at the component's own object.
    EXPECT_EQ(leafProbe->GetComponentInParent<Probe>(), leafProbe);
    EXPECT_EQ(mid->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, TransformsRejectCyclesAndCannotBeDestroyed)
{
    auto* a = Engine::GameObject::Create("a");
    auto* b = Engine::GameObject::Create("b", a->transform());
    // b is a child of a, so this would close a loop of parents. An object under itself, tried
    // next, is the shortest such loop.
    EXPECT_THROW(a->transform()->SetParent(b->transform()), std::invalid_argument);
    EXPECT_THROW(a->transform()->SetParent(a->transform()), std::invalid_argument);
    // Refused with a logged error instead of a throw, and the object lives on.
    Engine::Object::Destroy(a->transform());
    RunFrames(1);
    EXPECT_FALSE(a->IsDestroyed());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "cannot be destroyed alone"));
}
}  // namespace

namespace
{
// Kept apart from g_events: it holds the hooks that come with the frames, and both fixtures below
// empty it.
std::vector<std::string> g_frameHooks;

// Has only a late update.
class LateOnly : public Engine::Component
{
protected:
    void LateUpdate() override { g_frameHooks.push_back(gameObject()->name() + ".LateUpdate"); }
};

// Has an update and a fixed update, the latter from a class between it and the base.
class FixedBase : public Engine::Component
{
protected:
    void FixedUpdate() override { g_frameHooks.push_back(gameObject()->name() + ".FixedUpdate"); }
};
class UpdateAndFixed : public FixedBase
{
protected:
    void Update() override { g_frameHooks.push_back(gameObject()->name() + ".Update"); }
};

// Has no frame hook at all.
class Quiet : public Engine::Component
{
};

// The parameter says whether the HookLists fast path is on, so each test runs once with the lists
// and once without.
class FrameHooks : public HeadlessTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // Set before the base fixture starts and released after its TearDown, so everything from
        // setup to shutdown runs under one setting.
        _hooks.emplace(Engine::FastPaths::Path::HookLists, GetParam());
        _frameDelta = 0.02f;  // one fixed step a frame
        HeadlessTest::SetUp();
        g_frameHooks.clear();
    }
    void TearDown() override
    {
        HeadlessTest::TearDown();
        _hooks.reset();
    }

private:
    // Optional, because the parameter is applied in SetUp and the setting must end in TearDown,
    // not when the fixture is destructed.
    std::optional<Engine::FastPaths::Scoped> _hooks;
};

// Either way of calling the hooks, each component gets exactly the hooks its class has, in the order the
// components were added, and only while its object is active in the hierarchy, however that changes.
TEST_P(FrameHooks, EachClassGetsItsOwnHooksInOrderWhileActiveInTheHierarchy)
{
    using V = std::vector<std::string>;
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject* a = Engine::GameObject::Create("A", root->transform());
    a->AddComponent<Quiet>();
    a->AddComponent<UpdateAndFixed>();
    Engine::GameObject* b = Engine::GameObject::Create("B");
    // B's LateOnly is added before A's, so B.LateUpdate comes first although A was created
    // earlier.
    b->AddComponent<LateOnly>();
    a->AddComponent<LateOnly>();
    // Start comes after the fixed steps of its frame, so a component gets its first FixedUpdate in
    // the second frame. Two frames bring every hook into play before the steps begin.
    RunFrames(2);
    g_frameHooks.clear();

    struct Step
    {
        const char* what;
        std::function<void()> change;
        // Hooks expected in the one frame after the change, by phase: fixed step, update, late
        // update.
        V hooks;
    };
    Engine::GameObject* shelf = Engine::GameObject::Create("Shelf");
    const Step steps[] = {
        {"all active", [] {}, {"A.FixedUpdate", "A.Update", "B.LateUpdate", "A.LateUpdate"}},
        {"root off", [&] { root->SetActive(false); }, {"B.LateUpdate"}},
        {"root on",
         [&] { root->SetActive(true); },
         {"A.FixedUpdate", "A.Update", "B.LateUpdate", "A.LateUpdate"}},
        {"under an inactive parent",
         [&]
         {
             // A itself is not switched off; moving it under an inactive parent is what stops its
             // hooks.
             shelf->SetActive(false);
             a->transform()->SetParent(shelf->transform());
         },
         {"B.LateUpdate"}},
        {"back under the root",
         [&] { a->transform()->SetParent(root->transform()); },
         {"A.FixedUpdate", "A.Update", "B.LateUpdate", "A.LateUpdate"}},
        {"a new one of a known class",
         [&] { Engine::GameObject::Create("C")->AddComponent<UpdateAndFixed>(); },
         // A new component starts in the next frame's update, after this frame's fixed step.
         {"A.FixedUpdate", "A.Update", "C.Update", "B.LateUpdate", "A.LateUpdate"}},
    };
    // Each step starts from the state the one before it left, so they can't be reordered freely.
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        g_frameHooks.clear();
        RunFrames(1);
        EXPECT_EQ(g_frameHooks, step.hooks);
    }
}

// Names the two runs in the test output by the way they call the hooks.
INSTANTIATE_TEST_SUITE_P(Ways, FrameHooks, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Listed" : "Plain"; });

// Notes when it is freed (its object may be half gone by then, so it keeps its own label).
class Freed : public Engine::Component
{
public:
    explicit Freed(std::string label = {}) : _label(std::move(label)) {}
    // Marks the moment the component is really destructed, which comes later than the Destroy
    // call.
    ~Freed() override { g_events.push_back("freed " + _label); }

private:
    std::string _label;
};

// The end of the frame frees either by walking every living object or by visiting only what the destroys
// touched; both must leave the same scene and free in the same order.
class Frees : public EitherWay<HeadlessTest, Engine::FastPaths::Path::TouchedFrees>
{
protected:
    void SetUp() override
    {
        EitherWay::SetUp();
        g_events.clear();
        g_frameHooks.clear();
    }

    static std::vector<std::string> Names(const std::vector<Engine::Transform*>& transforms)
    {
        std::vector<std::string> names;
        for (const Engine::Transform* t : transforms) names.push_back(t->gameObject()->name());
        return names;
    }
};

TEST_P(Frees, TheLivingKeepTheirOrderAndLoseOnlyWhatWasDestroyed)
{
    using V = std::vector<std::string>;
    // The tree to start with: a holds b and d, b holds c, and e, f and g stand alone.
    auto* a = Engine::GameObject::Create("a");
    auto* b = Engine::GameObject::Create("b", a->transform());
    auto* c = Engine::GameObject::Create("c", b->transform());
    auto* d = Engine::GameObject::Create("d", a->transform());
    auto* e = Engine::GameObject::Create("e");
    auto* f = Engine::GameObject::Create("f");
    auto* g = Engine::GameObject::Create("g");
    for (auto* go : {c, d, e}) go->AddComponent<Freed>(go->name());
    f->AddComponent<Quiet>();
    auto* fFreed = f->AddComponent<Freed>("f's");
    RunFrames(1);
    g_events.clear();

    // The calls go e, f's component, c, d, while the expected order is f's, c, d, e, so a pass
    // that freed in call order would fail.
    Engine::Object::Destroy(e);
    Engine::Object::Destroy(fFreed);
    Engine::Object::Destroy(c);
    Engine::Object::Destroy(d);
    d->transform()->SetParent(g->transform());  // a destroyed object moved under a living one
    RunFrames(1);

    EXPECT_EQ(g_events, (V{"freed f's", "freed c", "freed d", "freed e"}))
        << "components of the living first, then objects, each in the order they were made";
    V scene;
    // Read from the registry's own list, so a destroyed object still held there would show up.
    for (const auto& owned : Engine::SceneRegistry::Instance().objects()) scene.push_back(owned->name());
    EXPECT_EQ(scene, (V{"a", "b", "f", "g"}));
    EXPECT_EQ(Names(a->transform()->children()), V{"b"});
    EXPECT_TRUE(b->transform()->children().empty());
    // d was moved here after its destruction, so the link to it must go from g, not just from its
    // first parent a.
    EXPECT_TRUE(g->transform()->children().empty());
    // The Transform and the Quiet remain.
    ASSERT_EQ(f->components().size(), 2u);
    EXPECT_NE(f->GetComponent<Quiet>(), nullptr);
}

// The plain hook walk goes over the list of every component, which destroys leave with holes.
TEST_P(Frees, HooksReachTheRestInOrderWhileDestroysLeaveHolesAndAfterTheyAreClosed)
{
    using V = std::vector<std::string>;
    // Turns the hook lists off whatever the test's parameter is, since that parameter governs how
    // things are freed.
    const Engine::FastPaths::Scoped plainHooks(Engine::FastPaths::Path::HookLists, false);
    std::vector<Engine::GameObject*> objects;
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7"})
    {
        objects.push_back(Engine::GameObject::Create(name));
        objects.back()->AddComponent<UpdateAndFixed>();
    }
    RunFrames(1);
    // Runs one more frame and returns the names of the objects that got Update, in call order.
    auto updates = [&]
    {
        g_frameHooks.clear();
        RunFrames(1);
        V seen;
        // The dot keeps "3.FixedUpdate" out, and "3.Update" is cut at the dot to "3".
        for (const std::string& hook : g_frameHooks)
            if (hook.ends_with(".Update")) seen.push_back(hook.substr(0, hook.find('.')));
        return seen;
    };
    Engine::Object::Destroy(objects[2]);
    // Carries out the destroy at its end; the frame inside updates() then walks the list without
    // object 2's component.
    RunFrames(1);
    EXPECT_EQ(updates(), (V{"0", "1", "3", "4", "5", "6", "7"})) << "one hole";
    // Destroys the component alone, so object 0 lives on and can take a new one later. Together
    // with objects 2, 5 and 7, four of the eight components are then gone.
    Engine::Object::Destroy(objects[0]->GetComponent<UpdateAndFixed>());
    Engine::Object::Destroy(objects[5]);
    Engine::Object::Destroy(objects[7]);
    RunFrames(1);
    EXPECT_EQ(updates(), (V{"1", "3", "4", "6"})) << "closed";
    // The new component joins behind the others, so 0 is called last although its object is the
    // oldest.
    objects[0]->AddComponent<UpdateAndFixed>();
    Engine::Object::Destroy(objects[3]);
    RunFrames(1);
    EXPECT_EQ(updates(), (V{"1", "4", "6", "0"}));
}

// Names the two runs by the way the end of the frame finds what to free.
INSTANTIATE_TEST_SUITE_P(Ways, Frees, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Touched" : "WalkingAll"; });
}  // namespace
