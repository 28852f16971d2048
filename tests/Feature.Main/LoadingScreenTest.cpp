/*
 * Tests the loading cover through its state machine hook: the hook creates the screen from its
 * template, fades it in before a state is left and out after the next is entered. Each fade is a
 * task that ends when the fade does, is cancelled by its token, or is cancelled when another fade
 * begins. Time moves only through RunFrames and RunSeconds, so opacity can be checked partway
 * through a fade.
 */
#include "Feature.Loading/LoadingScreen.h"

#include <gtest/gtest.h>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Feature.Loading/LoadingStateMachineHook.h"
#include "FlowFixture.h"
#include "engine/DataError.h"
#include "tasks/CancellationTokenSource.h"

namespace
{
using Feature::Loading::LoadingStateMachineHook;
using Quillfen::RuntimeStateMachine::Data::HookEnterPayload;
using Quillfen::RuntimeStateMachine::Data::HookExitPayload;
using Quillfen::RuntimeStateMachine::Data::StateType;

class LoadingScreenTest : public FlowTesting::FlowTest
{
protected:
    // The ASSERTs here leave only this helper, not the test that called it.
    void Initialize()
    {
        parent = Engine::GameObject::Create("Loading");
        auto init =
            hook.Initialize(parent->transform(), Common::AssetProvider::AssetProviderFactory(loader), {});
        RunFrames(1);
        ASSERT_TRUE(init.IsCompleted());
        // Rethrows whatever made the initialization fail, so the cause shows up in the test.
        init.GetResult();
        ASSERT_NE(hook.Screen(), nullptr);
    }

    float Alpha() { return hook.Screen()->CanvasGroup()->alpha(); }
    bool CanvasOn() { return hook.Screen()->Canvas()->enabled(); }

    LoadingStateMachineHook hook;
    Engine::GameObject* parent = nullptr;
};

TEST_F(LoadingScreenTest, CoverStartsHiddenFadesInAndOutAroundAnEntry)
{
    Initialize();
    EXPECT_EQ(hook.Screen()->transform()->parent(), parent->transform());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(CanvasOn());

    // The canvas goes on in the call itself, before any frame has run. Half opacity after 0.15 s
    // means a fade of about 0.3 s, so the further 0.2 s takes it past its end.
    auto show = hook.OnBeforeExit(HookExitPayload(StateType(), StateType()), {});
    EXPECT_TRUE(CanvasOn());
    RunSeconds(0.15f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(show.IsCompleted());
    RunSeconds(0.2f);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(Alpha(), 1.0f);

    // The two hooks between the fades have nothing to wait for and must return finished tasks, or
    // each transition would be held up.
    EXPECT_TRUE(hook.OnAfterExit(HookExitPayload(StateType(), StateType()), {}).IsCompleted());
    EXPECT_TRUE(hook.OnBeforeEnter(HookEnterPayload(StateType()), {}).IsCompleted());

    auto hide = hook.OnAfterEnter(HookEnterPayload(StateType()), {});
    RunSeconds(0.15f);
    EXPECT_TRUE(CanvasOn()) << "the canvas goes off only once the fade has ended";
    RunSeconds(0.2f);
    ASSERT_TRUE(hide.IsCompleted());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(CanvasOn());
}

// A fade in that starts during a fade out restarts from 0 and leaves the cover shown: the fade out was cut
// short, so what waited for it (switching the canvas off, the rest of a transition) does not happen.
TEST_F(LoadingScreenTest, FadeInDuringAFadeOutRestartsFromZeroAndKeepsTheCoverShown)
{
    Initialize();
    // A fade out starts from full opacity even though the cover was hidden: after 0.1 s of about
    // 0.3 s it stands near 0.67, hence the check for more than 0.5.
    auto hide = hook.Screen()->Hide({});
    RunSeconds(0.1f);
    ASSERT_GT(Alpha(), 0.5f);

    auto show = hook.Screen()->Show({});
    EXPECT_EQ(Alpha(), 0.0f);
    ASSERT_TRUE(hide.IsCompleted()) << "the earlier fade was ended";
    EXPECT_TRUE(hide.IsCanceled());
    EXPECT_TRUE(CanvasOn());
    RunSeconds(0.35f);
    ASSERT_TRUE(show.IsCompleted());
    // Throws if the second fade was cancelled or failed, which IsCompleted alone does not tell
    // apart from success.
    show.GetResult();
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(CanvasOn());
}

TEST_F(LoadingScreenTest, CancellingAFadeStopsItWhereItStands)
{
    Initialize();
    Tasks::CancellationTokenSource cancel;
    auto show = hook.Screen()->Show(cancel.Token());
    RunSeconds(0.1f);
    // About a third of the fade has run here. The exact value is kept because the opacity must not
    // move at all after the cancellation.
    const float reached = Alpha();
    EXPECT_GT(reached, 0.0f);

    cancel.Cancel();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_TRUE(show.IsCanceled());
    RunSeconds(0.3f);
    EXPECT_EQ(Alpha(), reached);
    EXPECT_TRUE(CanvasOn());
}

TEST_F(LoadingScreenTest, DisposeAfterTheCoverWasDestroyedElsewhere)
{
    Initialize();
    // The hook must notice that its screen has gone: Screen() becomes null, a later show finishes
    // at once, and Dispose still gives the template back to the loader, once.
    Engine::Object::Destroy(hook.Screen()->gameObject());
    RunFrames(1);
    EXPECT_EQ(hook.Screen(), nullptr);
    EXPECT_TRUE(hook.OnBeforeExit(HookExitPayload(StateType(), StateType()), {}).IsCompleted());
    EXPECT_NO_THROW(hook.Dispose());
    RunFrames(1);
    EXPECT_EQ(loader->releases, std::vector<std::string>{"LoadingScreen"});
}

TEST_F(LoadingScreenTest, TemplateWithoutCoverFailsInitialize)
{
    // Takes the place of the fixture's template under the same key; it loads normally but has no
    // LoadingScreen component.
    loader->Add<Engine::GameObject>("LoadingScreen", Engine::GameObject::CreateTemplate("Empty"));
    auto init = hook.Initialize(nullptr, Common::AssetProvider::AssetProviderFactory(loader), {});
    RunFrames(1);
    // The failure is stored in the task and not thrown by the Initialize call, so it appears only
    // when the result is asked for.
    ASSERT_TRUE(init.IsFaulted());
    EXPECT_THROW(init.GetResult(), Engine::DataError);
}
}  // namespace
