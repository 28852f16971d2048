/*
 * Checks that Engine::ComponentCast gives the same pointers as dynamic_cast, and that the
 * GameObject searches find the right components. The small classes below cover the inheritance
 * shapes that matter: a chain of bases, a second interface beside the Component, and that
 * interface placed first. The test builds a root with one active and one hidden child, casts every
 * component to every target type, then searches the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ComponentCast.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "support/EitherWay.h"
#include "support/HeadlessTest.h"

namespace
{
// Not a Component itself, so going from a Component pointer to this type is a sideways cast that
// succeeds only if the object's real class has both.
struct Listener
{
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};

class Shape : public Engine::Component
{
};
class Round : public Shape
{
};
// Its Listener part lies at another address than its Component part, so a correct cast has to move
// the pointer and not just answer yes.
class Ball final : public Round, public Listener
{
public:
    int Heard() const override { return 7; }
};
class Box final : public Shape
{
};
class Label final : public Engine::Component
{
};
class Ear final : public Engine::Component, public Listener
{
public:
    int Heard() const override { return 3; }
};
// The interface first: it lies before the Component.
class Front final : public Listener, public Engine::Component
{
public:
    int Heard() const override { return 5; }
};

using ComponentSearch = EitherWay<HeadlessTest, Engine::FastPaths::Path::ComponentCasts>;

template <class T>
void ExpectAsDynamicCast(const std::vector<Engine::Component*>& components, const char* as)
{
    // Failed casts are compared as well: both sides must then be null.
    for (Engine::Component* c : components)
        for (int ask = 0; ask < 2; ++ask)  // the first answer may be kept, the second is read back
            EXPECT_EQ(Engine::ComponentCast::To<T>(c), dynamic_cast<T*>(c))
                << typeid(*c).name() << " as " << as << ", ask " << ask;
}

// Every class, asked as each of its bases, an unrelated class and a second interface, answers as
// dynamic_cast does (pointer adjustment included), and the searches built on it find what they should.
TEST_P(ComponentSearch, AnswersAsDynamicCastForEveryClassAndBase)
{
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject* child = Engine::GameObject::Create("Child", root->transform());
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root->transform());
    std::vector<Engine::Component*> all = {root->transform(),
                                           root->AddComponent<Label>(),
                                           child->AddComponent<Box>(),
                                           child->AddComponent<Ball>(),
                                           root->AddComponent<Ear>(),
                                           hidden->AddComponent<Round>(),
                                           hidden->AddComponent<Front>()};
    // Its Round and Front now count only in searches that pass true; the direct GetComponent call
    // on the hidden object below still finds Front.
    hidden->SetActive(false);
    ExpectAsDynamicCast<Shape>(all, "Shape");
    ExpectAsDynamicCast<Round>(all, "Round");
    ExpectAsDynamicCast<Ball>(all, "Ball");
    ExpectAsDynamicCast<Box>(all, "Box");
    ExpectAsDynamicCast<Label>(all, "Label");
    ExpectAsDynamicCast<Listener>(all, "Listener");
    ExpectAsDynamicCast<Engine::Transform>(all, "Transform");

    // Ball answers for its base Round. Passing true also admits the hidden object's Round, but
    // Child was created first and its Ball is still the one returned.
    EXPECT_EQ(root->GetComponentInChildren<Round>(), static_cast<Round*>(child->GetComponent<Ball>()));
    EXPECT_EQ(root->GetComponentInChildren<Round>(true), static_cast<Round*>(child->GetComponent<Ball>()));
    // Box and Ball are the two active shapes; the hidden Round makes three.
    EXPECT_EQ(root->GetComponentsInChildren<Shape>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Shape>(true).size(), 3u);
    EXPECT_EQ(root->GetComponent<Listener>()->Heard(), 3);
    EXPECT_EQ(child->GetComponent<Listener>()->Heard(), 7);
    EXPECT_EQ(hidden->GetComponent<Listener>()->Heard(), 5);
    EXPECT_EQ(root->GetComponent<Shape>(), nullptr);

    // A destroyed component is not found, whatever its class's answer.
    Engine::Object::Destroy(child->GetComponent<Box>());
    // Box was added before Ball and would have been the first Shape found. No frame runs in
    // between, so the search has to skip a destroyed component at once.
    EXPECT_EQ(child->GetComponent<Shape>(), static_cast<Shape*>(child->GetComponent<Ball>()));
}

// Runs the test once with true and once with false, so both ways must give identical answers.
INSTANTIATE_TEST_SUITE_P(Ways, ComponentSearch, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Table" : "DynamicCast"; });
}  // namespace
