/*
 * Builds the start scene, runs it for five seconds, and checks through the state machine, the
 * scene's objects and the captured log that the game state was reached without errors. It then
 * destroys the entry object and checks that the game screen disappears with it.
 */
#include <gtest/gtest.h>

#include "Feature.Core/States/CoreGameState.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Main/ApplicationEntryPoint.h"
#include "Feature.Main/GameTypes.h"
#include "Feature.Main/RootGameController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/HeadlessTest.h"

namespace
{
using Quillfen::RuntimeStateMachine::Data::StateType;

// The application on the shipped catalog, as the program starts it: into a game behind the cover, and
// down again when the run ends.
class ShippedGameTest : public HeadlessTest
{
};

TEST_F(ShippedGameTest, StartsIntoAGameAndRunsWithoutErrors)
{
    Engine::GameObject* entryObject = Feature::Implementations::Main::CreateStartScene();
    auto* entry = entryObject->GetComponent<Feature::Implementations::Main::ApplicationEntryPoint>();
    RunSeconds(5.0f);

    // A fatal assertion, because the next statement dereferences this pointer and a null must end
    // the test there.
    ASSERT_NE(entry->Controller()->StateMachine(), nullptr);
    EXPECT_EQ(entry->Controller()->StateMachine()->CurrentStateType(),
              StateType::Of<Feature::Core::States::CoreGameState>());
    EXPECT_NE(Engine::Scene::FindObjectOfType<Feature::Core::CoreGameScreen>(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 0u);

    Engine::Object::Destroy(entryObject);
    // The screen is looked up only after two further frames, so teardown has time to finish.
    RunFrames(2);
    EXPECT_EQ(Engine::Scene::FindObjectOfType<Feature::Core::CoreGameScreen>(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 0u);
}
}  // namespace
