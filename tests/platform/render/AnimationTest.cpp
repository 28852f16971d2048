/*
 * Checks the two ways a clip is played: an Animator that picks clips through a state machine read
 * from JSON, and an Animation that plays one clip in either direction. Tests build objects and
 * JSON data, advance time with RunFrames or RunSeconds, then read back states, transforms, colours
 * and reported events. A value set on an Animator can be read at once, but the state changes in a
 * later frame. The parameterised suites at the end repeat their tests with a fast path switched on
 * and off, since both ways must behave alike.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/Animation/Animation.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/DataError.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"
#include "support/EitherWay.h"
#include "support/HeadlessTest.h"

using Engine::Animator;
using Engine::AnimatorController;
using Engine::GameObject;
using nlohmann::json;

namespace
{
// Counts state entries outside the behaviour, because the tests name that class in JSON and never
// hold an instance of it. SetUp resets it for each test.
int g_damagedEntries = 0;

/// Clears the flag that sent the animator into its state, as unit views do for one-shot animations.
class ClearDamaged : public Engine::StateMachineBehaviour
{
public:
    void OnStateEnter(Animator& animator, const Engine::AnimatorStateInfo& info) override
    {
        EXPECT_TRUE(info.IsName("Damaged"));
        ++g_damagedEntries;
        // Without this the flag would stay set, and the transition from "Any" would start the
        // damage state again as soon as it had ended.
        animator.SetBool("IsDamaged", false);
    }
};

// Shared by several tests, and the table of broken files addresses its states, transitions and
// parameters by index, so reordering entries here breaks those paths. A condition without a value
// asks for true. An exitTime of 1 means the end of the clip, so "Damaged" lasts 0.25 seconds.
const json UnitController = json::parse(R"({
  "parameters": [ { "name": "IsMoving" }, { "name": "IsDamaged" } ],
  "defaultState": "Idle",
  "states": [
    { "name": "Idle" },
    { "name": "Walk", "clip": { "loop": true, "curves": [ { "property": "localScale.y", "keys": [[0, 1], [0.5, 2]] } ] } },
    { "name": "Damaged", "behaviours": ["ClearDamaged"],
      "clip": { "length": 0.25, "curves": [ { "path": "Body", "property": "color.g", "keys": [[0, 0], [0.25, 1]] } ] } }
  ],
  "transitions": [
    { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "IsMoving", "value": true } ] },
    { "from": "Walk", "to": "Idle", "conditions": [ { "parameter": "IsMoving", "value": false } ] },
    { "from": "Any", "to": "Damaged", "conditions": [ { "parameter": "IsDamaged" } ] },
    { "from": "Damaged", "to": "Idle", "exitTime": 1 }
  ]
})");

class AnimationTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // Has to come before the controller is read, as its JSON refers to the behaviour by this
        // name.
        Engine::StateMachineBehaviour::Register<ClearDamaged>("ClearDamaged");
        g_damagedEntries = 0;
    }

    /// A unit template: root with an animator, a "Body" child with a sprite renderer.
    GameObject* MakeUnitTemplate()
    {
        GameObject* root = GameObject::CreateTemplate("Unit");
        GameObject* body = GameObject::CreateTemplate("Body", root->transform());
        body->AddComponent<Engine::SpriteRenderer>();
        root->AddComponent<Animator>()->SetController(
            AnimatorController::FromJson(UnitController, "unit.json", {}));
        return root;
    }
};

TEST_F(AnimationTest, TransitionsFollowBoolsAndBehavioursHearStateEntry)
{
    // Works on a copy, so this also covers that the controller and the "Body" child come along
    // from the template.
    GameObject* unit = Engine::Object::Instantiate(*MakeUnitTemplate());
    auto* animator = unit->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    const int isMoving = Animator::StringToHash("IsMoving");
    const int isDamaged = Animator::StringToHash("IsDamaged");

    // The first frame brings the animator into its default state.
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetBool(isMoving, true);
    EXPECT_TRUE(animator->GetBool(isMoving));
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Walk"));
    // A quarter second is half of the way from scale 1 at time 0 to scale 2 at 0.5, hence 1.5. The
    // tolerance leaves room for whole frames.
    RunSeconds(0.25f);
    EXPECT_NEAR(unit->transform()->localScale().y, 1.5f, 0.05f);  // the walk clip is halfway up

    // Two hits in one frame raise the flag twice; the damage state starts once and clears it.
    animator->SetBool(isDamaged, true);
    animator->SetBool(isDamaged, true);
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Damaged"));
    EXPECT_EQ(g_damagedEntries, 1);
    EXPECT_FALSE(animator->GetBool(isDamaged));
    // Further frames inside the state must not count as new entries.
    RunFrames(2);
    EXPECT_EQ(g_damagedEntries, 1);

    // After its clip the damage state goes back to Idle, and Idle moves on while IsMoving holds.
    RunSeconds(0.3f);
    EXPECT_TRUE(animator->IsInState("Walk")) << "Idle, then Walk again";
    const auto* body = unit->transform()->Find("Body")->gameObject()->GetComponent<Engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(body->color().g, 1.0f);  // the damage clip's last pose stays

    // An undeclared parameter is reported once and changes nothing.
    animator->SetBool(Animator::StringToHash("IsFlying"), true);
    animator->SetBool(Animator::StringToHash("IsFlying"), true);
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("IsFlying")));
    // Counts the warnings of the whole test, so the steps before must not log one either.
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 1u);
}

// Seventy flags are more than one 64-bit word can hold, so the checks gather around P63, P64 and
// P65, where a mix-up between words would show. The transition reads parameters from both sides of
// that border: P69 and P0 must be true and P64 false.
TEST_F(AnimationTest, EveryParameterKeepsItsOwnValueHoweverManyThereAre)
{
    json controller = json::parse(R"({"defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Go"}],
        "transitions": [{"from": "Idle", "to": "Go", "conditions": [{"parameter": "P69"}, {"parameter": "P0"},
                                                                   {"parameter": "P64", "value": false}]}]})");
    // The JSON text has no "parameters" entry. Indexing creates it as null, and the first
    // push_back turns it into an array.
    for (int i = 0; i < 70; ++i) controller["parameters"].push_back({{"name", "P" + std::to_string(i)}});
    controller["parameters"][64]["default"] = true;
    GameObject* unit = GameObject::Create("Unit");
    auto* animator = unit->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(controller, "many.json", {}));

    EXPECT_TRUE(animator->GetBool("P64")) << "its default";
    for (const char* name : {"P0", "P63", "P69"})
    {
        animator->SetBool(name, true);
        EXPECT_TRUE(animator->GetBool(name)) << name;
    }
    // Neighbours of the flags just set, which must have stayed false.
    for (const char* name : {"P1", "P62", "P65", "P68"}) EXPECT_FALSE(animator->GetBool(name)) << name;
    RunFrames(2);
    EXPECT_TRUE(animator->IsInState("Idle")) << "P64 still holds";
    animator->SetBool("P64", false);
    // Clearing the flag beside P64 must leave the others alone. The transition does not depend on
    // P63.
    animator->SetBool("P63", false);
    EXPECT_TRUE(animator->GetBool("P69"));
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Go"));
}

TEST_F(AnimationTest, BadControllerFilesNameTheFault)
{
    // One JSON Patch operation that breaks the good controller in a single place, and the path
    // that the error must then name.
    struct Case
    {
        const char* change;
        const char* path;
    };
    // An error points at the entry at fault, not just its list. Keys at times 1 and 0 blame
    // keys[1], the one that goes back in time. A second "Idle" is appended after three states and
    // so becomes states[3]. Without its exitTime, transition 3 has no condition left either, so
    // the transition as a whole is named.
    const Case cases[] = {
        {R"({"op": "remove", "path": "/defaultState"})", "defaultState"},
        {R"({"op": "replace", "path": "/defaultState", "value": "Fly"})", "defaultState"},
        {R"({"op": "replace", "path": "/transitions/0/conditions/0/parameter", "value": "IsFlying"})",
         "transitions[0].conditions[0].parameter"},
        {R"({"op": "replace", "path": "/transitions/0/to", "value": "Nowhere"})", "transitions[0].to"},
        {R"({"op": "remove", "path": "/transitions/3/exitTime"})", "transitions[3]"},
        {R"({"op": "replace", "path": "/states/1/clip/curves/0/property", "value": "size"})",
         "states[1].clip.curves[0].property"},
        {R"({"op": "replace", "path": "/states/1/clip/curves/0/keys", "value": [[1, 0], [0, 1]]})",
         "states[1].clip.curves[0].keys[1]"},
        {R"({"op": "add", "path": "/states/-", "value": {"name": "Idle"}})", "states[3].name"},
        {R"({"op": "add", "path": "/parameters/0/default", "value": "yes"})", "parameters[0].default"},
    };
    for (const Case& c : cases)
    {
        // patch returns a changed copy, so UnitController stays whole for the next case.
        const json broken = UnitController.patch(json::array({json::parse(c.change)}));
        try
        {
            AnimatorController::FromJson(broken, "unit.json", {});
            // Reached when nothing was thrown. It records a failure without ending the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << c.change << " was accepted";
        }
        catch (const Engine::DataError& e)
        {
            EXPECT_EQ(e.Source(), "unit.json");
            EXPECT_EQ(e.Path(), c.path) << e.what();
        }
    }
}

// Sits on the same object as the Animation and keeps the event names in the order they arrive, so
// tests can check both which events fired and when.
class EventLog : public Engine::Component, public Engine::IAnimationEventReceiver
{
public:
    void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

TEST_F(AnimationTest, PopupClipOpensForwardsAndClosesBackwardsReportingEachEnd)
{
    auto clip = Engine::AnimationClip::FromJson(json::parse(R"({
        "curves": [ { "property": "localScale.x", "keys": [[0, 0], [0.5, 1]] } ],
        "events": [ { "time": 0, "name": "Closed" }, { "time": 0.5, "name": "Opened" } ] })"),
                                                "popup.json", "", {});
    // The JSON gives no length. It follows from the content, whose last key and last event are
    // both at 0.5.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);

    GameObject* popup = GameObject::Create("Popup");
    auto* log = popup->AddComponent<EventLog>();
    auto* animation = popup->AddComponent<Engine::Animation>();
    animation->SetClip(clip);
    int ends = 0;
    animation->reachedEnd.Add([&] { ++ends; });

    animation->Play();
    // Half of the clip's 0.5 seconds, so both the normalized time and the scale should be near
    // 0.5.
    RunSeconds(0.25f);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_NEAR(animation->normalizedTime(), 0.5f, 0.05f);
    EXPECT_NEAR(popup->transform()->localScale().x, 0.5f, 0.05f);
    // Brings the total to 0.55 seconds, just past the end. The clip stops there and holds its last
    // pose, exactly 1.
    RunSeconds(0.3f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(ends, 1);
    // "Closed" lies at time 0, where forward play starts, and the event at the starting point does
    // not fire.
    EXPECT_EQ(log->names, std::vector<std::string>{"Opened"});
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.0f);

    // Closing: backwards from the end; the event at the end is where it starts, so only "Closed" fires.
    animation->SetSpeed(-1.0f);
    // Backward play needs the time put at the end first, or it would have no way left to go.
    animation->SetNormalizedTime(1.0f);
    animation->Play();
    RunSeconds(0.6f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(log->names, (std::vector<std::string>{"Opened", "Closed"}));
    // The 0.6 seconds run past the start, yet the time stops at exactly 0 and does not turn
    // negative.
    EXPECT_FLOAT_EQ(animation->normalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 0.0f);
}

// Code waiting for reachedEnd must not hang when no clip was set, even at negative speed. Two
// frames are run to show that the end is reported once and not again in the second.
TEST_F(AnimationTest, PlayingWithoutAClipStillReachesTheEnd)
{
    auto* animation = GameObject::Create("Popup")->AddComponent<Engine::Animation>();
    int ends = 0;
    animation->reachedEnd.Add([&] { ++ends; });
    animation->SetSpeed(-1.0f);
    animation->Play();
    RunFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animation->isPlaying());
}
}  // namespace

namespace
{
/// Either way of stepping the players, the same rules: one disabled by an earlier one's event in a step is
/// not stepped in it, one enabled in a step waits for the next.
class AnimationStepping : public HeadlessTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // The switch is set after the base fixture is up and released before it goes down, so it
        // stays nested inside the base fixture's life.
        _slots.emplace(Engine::FastPaths::Path::AnimatorSlots, GetParam());
    }
    void TearDown() override
    {
        _slots.reset();
        HeadlessTest::TearDown();
    }

private:
    // Optional because the switch has to be made in SetUp and released in TearDown, not with the
    // fixture object.
    std::optional<Engine::FastPaths::Scoped> _slots;
};

TEST_P(AnimationStepping, APlayerDisabledOrEnabledDuringAStepSitsThatStepOut)
{
    auto clip = Engine::AnimationClip::FromJson(
        json::parse(R"({"curves": [{"property": "localScale.x", "keys": [[0, 0], [1, 1]]}]})"), "c.json", "",
        {});
    // Makes a playing Animation on a new object. Players are stepped in the order they were made,
    // which the test relies on.
    auto player = [&](const char* name, bool withClip)
    {
        auto* animation = GameObject::Create(name)->AddComponent<Engine::Animation>();
        if (withClip) animation->SetClip(clip);
        animation->Play();
        return animation;
    };
    Engine::Animation* first = player("First", false);  // without a clip it ends in its first step
    Engine::Animation* second = player("Second", true);
    Engine::Animation* third = player("Third", true);
    Engine::Animation* late = nullptr;
    int lateEnds = 0;
    // Runs in the middle of the first step, after First has ended and before Second has had its
    // turn. The handler refers to the test's local variables, so they must outlive the frames run
    // below.
    first->reachedEnd.Add(
        [&]
        {
            second->SetEnabled(false);
            late = player("Late", false);
            late->reachedEnd.Add([&] { ++lateEnds; });
        });
    RunFrames(1);
    // Second was switched off before its turn and must not have moved, while Third behind it must
    // not be skipped because of that.
    EXPECT_FLOAT_EQ(second->time(), 0.0f);
    EXPECT_GT(third->time(), 0.0f);
    ASSERT_NE(late, nullptr);
    // Late has no clip and would end in its first step, so zero ends prove that it was not stepped
    // in the frame that created it.
    EXPECT_EQ(lateEnds, 0);
    RunFrames(1);
    EXPECT_EQ(lateEnds, 1);
    EXPECT_FLOAT_EQ(second->time(), 0.0f);
    // Enabled between frames this time, so the very next step counts.
    second->SetEnabled(true);
    RunFrames(1);
    EXPECT_GT(second->time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ways, AnimationStepping, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Slots" : "Searching"; });
}  // namespace

namespace
{
/// With the clip's targets kept between frames and searched for in every frame alike: a clip writes to what
/// its paths name now, whatever changed in the tree since the last frame.
class AnimationTargets : public HeadlessTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // Chooses between kept and searched targets for the whole test, with the same nesting as
        // in the fixture above.
        _bindings.emplace(Engine::FastPaths::Path::AnimationBindings, GetParam());
    }
    void TearDown() override
    {
        _bindings.reset();
        HeadlessTest::TearDown();
    }

private:
    std::optional<Engine::FastPaths::Scoped> _bindings;
};

TEST_P(AnimationTargets, AClipWritesToWhatItsPathsNameAfterTheTreeChanged)
{
    // Position rises by 1 and red by 0.1 a second. In the few frames run here both stay small, so
    // a red below 0.5 can only have been written by the clip.
    auto clip = Engine::AnimationClip::FromJson(json::parse(R"({"loop": true, "length": 10, "curves": [
        {"path": "Body", "property": "localPosition.x", "keys": [[0, 0], [10, 10]]},
        {"path": "Body", "property": "color.r", "keys": [[0, 0], [10, 1]]}]})"),
                                                "c.json", "", {});
    GameObject* root = GameObject::Create("Unit");
    auto* animation = root->AddComponent<Engine::Animation>();
    animation->SetClip(clip);
    animation->Play();
    auto makeBody = [&](const char* name, bool withSprite)
    {
        GameObject* body = GameObject::Create(name, root->transform());
        if (withSprite) body->AddComponent<Engine::SpriteRenderer>();
        return body;
    };
    // Has no sprite at first. The colour curve finds no target, and this must not keep the
    // position curve from writing.
    GameObject* first = makeBody("Body", false);
    RunFrames(3);
    EXPECT_GT(first->transform()->localPosition().x, 0.0f);

    // A sprite added later takes the colour.
    auto* sprite = first->AddComponent<Engine::SpriteRenderer>();
    RunFrames(1);
    EXPECT_LT(sprite->color().r, 0.5f) << "written, not the white it starts with";

    // Renamed away: the clip writes to the object now called "Body" instead.
    GameObject* second = makeBody("Spare", true);
    // A frame with both objects present, before the names change, so that any kept target is still
    // the first one.
    RunFrames(1);
    first->SetName("Old body");
    second->SetName("Body");
    // Compared exactly afterwards: a single write to the renamed object would move it.
    const float firstX = first->transform()->localPosition().x;
    RunFrames(1);
    EXPECT_EQ(first->transform()->localPosition().x, firstX);
    EXPECT_GT(second->transform()->localPosition().x, 0.0f);

    // Destroyed and replaced by a new object of the same name.
    Engine::Object::Destroy(second);
    // A frame in which nothing is called "Body". The clip has to get through it without touching
    // the destroyed object.
    RunFrames(1);
    GameObject* third = makeBody("Body", true);
    RunFrames(1);
    EXPECT_GT(third->transform()->localPosition().x, 0.0f);
    EXPECT_LT(third->GetComponent<Engine::SpriteRenderer>()->color().r, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, AnimationTargets, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Kept" : "Searched"; });
}  // namespace

namespace
{
/// Transitions tried from the list kept per state and every transition looked at, and each state's clip
/// kept bound or bound again on entry, give the same states and the same writes.
using AnimatorStates = EitherWay<HeadlessTest, Engine::FastPaths::Path::AnimatorStates>;

TEST_P(AnimatorStates, TheStateOwnTransitionsComeFirstAndEachClipWritesToWhatItsPathNamesNow)
{
    // The "Any" transitions come first in the file; Go fires one of them from every state but Walk, whose
    // own transition wins. Back leads to Idle from anywhere but Idle itself.
    const json controller = json::parse(R"({
      "parameters": [ { "name": "Go" }, { "name": "Back" } ],
      "defaultState": "Idle",
      "states": [
        { "name": "Idle", "clip": { "loop": true, "length": 1,
            "curves": [ { "path": "Body", "property": "localPosition.x", "keys": [[0, 1], [1, 2]] } ] } },
        { "name": "Walk", "clip": { "loop": true, "length": 1,
            "curves": [ { "path": "Body", "property": "localScale.y", "keys": [[0, 3], [1, 4]] } ] } },
        { "name": "Run", "clip": { "loop": true, "length": 1,
            "curves": [ { "path": "Body", "property": "localPosition.y", "keys": [[0, 0], [1, 1]] } ] } },
        { "name": "Fall" }
      ],
      "transitions": [
        { "from": "Any", "to": "Run", "conditions": [ { "parameter": "Go" } ] },
        { "from": "Any", "to": "Idle", "conditions": [ { "parameter": "Back" } ] },
        { "from": "Walk", "to": "Fall", "conditions": [ { "parameter": "Go" } ] },
        { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Back" } ] }
      ]
    })");
    // Each clip moves a different property of the body, so the values read back tell which state
    // wrote them.
    GameObject* unit = GameObject::Create("Unit");
    GameObject* body = GameObject::Create("Body", unit->transform());
    auto* animator = unit->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(controller, "unit.json", {}));

    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Exactly the first key: the frame that enters a state shows its clip at time 0. The checks
    // for Walk and for the later return to Idle rest on the same rule.
    EXPECT_EQ(body->transform()->localPosition().x, 1.0f);
    // Back from Idle: its own transition to Walk, not the "Any" one back into itself.
    animator->SetBool("Back", true);
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_EQ(body->transform()->localScale().y, 3.0f);
    // Cleared before Go is set, because Back would satisfy the "Any" transition to Idle as well.
    animator->SetBool("Back", false);
    animator->SetBool("Go", true);
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Fall")) << "Walk's own transition before the Any one listed first";
    // Go still holds and "Fall" has no transition of its own, so the "Any" one to "Run" applies
    // now.
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    // Go stays true for one more frame. Entering "Run" again would put its clip back to time 0 and
    // leave the body at y = 0.
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_GT(body->transform()->localPosition().y, 0.0f) << "an Any transition never re-enters the state";

    // Body is replaced while Idle's clip is not playing: back in Idle it writes to the new one.
    Engine::Object::Destroy(body);
    // Run's clip plays on without a target, and the old body is gone before another takes its
    // name.
    RunFrames(1);
    GameObject* newBody = GameObject::Create("Body", unit->transform());
    animator->SetBool("Go", false);
    // Run has no transitions of its own, so Back leads through the "Any" one to Idle.
    animator->SetBool("Back", true);
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Idle last wrote to the destroyed body. A binding kept from then would leave this one at 0.
    EXPECT_EQ(newBody->transform()->localPosition().x, 1.0f);
}

// One run tries the list kept for the current state, the other looks at all transitions, and the
// names tell them apart in the results.
INSTANTIATE_TEST_SUITE_P(Ways, AnimatorStates, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Kept" : "LookedAt"; });
}  // namespace
