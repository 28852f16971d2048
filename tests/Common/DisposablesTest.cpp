/*
 * Checks that scene objects, asset references and plain actions can share one DisposableStack, and
 * that DisposeAll runs them from newest to oldest. The reference and the action write to a common
 * journal that shows their order, while scene objects are judged by IsDestroyed.
 */
#include "Common/Disposable/DisposablesExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/HeadlessTest.h"

namespace
{
using namespace Common::Disposable;

// Offers the ReleaseAsset method that disposal ends up calling and records the call. It only
// points to the journal, which therefore has to outlive it.
struct Reference
{
    std::vector<std::string>* journal;
    void ReleaseAsset() { journal->push_back("asset"); }
};

class DisposablesTest : public HeadlessTest
{
};

TEST_F(DisposablesTest, WrappersDisposeNewestFirst)
{
    std::vector<std::string> journal;
    DisposableStack stack;
    auto* object =
        SceneObjectDisposablesExtensions::AddToDisposables(Engine::GameObject::Create("Screen"), stack);
    auto reference =
        StackDisposablesExtensions::AddDisposable(std::make_shared<Reference>(Reference{&journal}), stack);
    // A null entry is accepted and leaves no trace in the journal.
    StackDisposablesExtensions::AddDisposable(stack, nullptr);
    StackDisposablesExtensions::AddDisposable(stack,
                                              [&]
                                              {
                                                  journal.push_back("action");
                                                  // Added last, so it runs first, while the object
                                                  // added at the start still exists.
                                                  EXPECT_FALSE(object->IsDestroyed());
                                              });
    EXPECT_EQ(reference->journal, &journal);

    stack.DisposeAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"action", "asset"}));
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(DisposablesTest, SceneObjectDestroyedElsewhereIsLeftAlone)
{
    DisposableStack stack;
    auto* object =
        SceneObjectDisposablesExtensions::AddToDisposables(Engine::GameObject::Create("Cover"), stack);
    Engine::Object::Destroy(object);
    // Lets the destruction finish, so that the stack is left holding an object that is already
    // gone.
    RunFrames(1);
    EXPECT_NO_THROW(stack.DisposeAll());
    EXPECT_EQ(Engine::Scene::objectCount(), 0u);
}
}  // namespace
