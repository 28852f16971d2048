#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/FakeAssetLoader.h"
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "Feature.Core/Support/GameplayConfigFixture.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Loading/LoadingScreen.h"
#include "Feature.Main/ApplicationEntryPoint.h"
#include "Feature.Main/RootGameController.h"
#include "Feature.MainMenu/UI/MainMenuScreen.h"
#include "Feature.UI/MainCanvas.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Text.h"
#include "support/HeadlessTest.h"

namespace FlowTesting
{
/// Writes its label to a shared journal when its object is destroyed.
class DestroyJournal final : public Engine::Component
{
public:
    DestroyJournal() = default;
    // The journal is borrowed, not owned, so the vector must outlive every object that carries
    // this component.
    DestroyJournal(std::string label, std::vector<std::string>* journal)
        : label(std::move(label)), journal(journal)
    {
    }
    // Copying keeps both the label and the journal pointer, so an instance made from a template
    // reports to the same vector as the template it came from.
    DestroyJournal(const DestroyJournal&) = default;

    std::string label;
    std::vector<std::string>* journal = nullptr;

protected:
    void OnDestroy() override
    {
        // A default-constructed component has no journal and records nothing.
        if (journal != nullptr) journal->push_back(label);
    }
};

/// Runs the whole flow headless on templates built in code and served by a fake loader: every key the
/// flow loads exists, each load arrives in the next update phase. The consent and analytics modules start
/// beside it from the shipped settings, the legal terms accepted in an earlier run (so no popup covers the
/// game); both are forgotten after each test.
class FlowTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // Set before any entry exists, because the consent module reads the acceptance while the
        // application starts.
        Engine::PlayerPrefs::SetInt("TOS_AND_PP_1_ACCEPTED", 1);
        // The tests hand no loader to the entry point; this default is how the application's own
        // loads reach the fake one.
        Common::AssetProvider::AssetProviderFactory::SetDefaultLoader(loader);
        // A test that assigns its own onRequest replaces this recorder, and RequestFrame then
        // knows nothing of later requests.
        loader->onRequest = [this](const std::string& key) {
            requestFrames.push_back({key, Engine::Time::frameCount()});
        };
        BuildAssets();
    }

    Engine::GameObject* Template(const std::string& key)
    {
        // Creates a template and registers it under its own name, so the key and the object name
        // are the same.
        Engine::GameObject* root = Engine::GameObject::CreateTemplate(key);
        loader->Add<Engine::GameObject>(key, root);
        return root;
    }

    // Wires by hand the references a shipped template would carry. Only parts the flow uses are
    // set, so a screen that starts to need another reference needs it added here too.
    void BuildAssets()
    {
        using namespace Engine;
        GameObject* canvas = Template("MainCanvas");
        auto* mainCanvas = canvas->AddComponent<Feature::UI::MainCanvas>();
        mainCanvas->SetBackgroundParent(
            GameObject::CreateTemplate("Background", canvas->transform())->transform());
        mainCanvas->SetMainParent(GameObject::CreateTemplate("Main", canvas->transform())->transform());
        mainCanvas->SetLoadingParent(GameObject::CreateTemplate("Loading", canvas->transform())->transform());
        mainCanvas->SetUICamera(
            GameObject::CreateTemplate("UICamera", canvas->transform())->AddComponent<Camera>());
        canvas->AddComponent<DestroyJournal>("MainCanvas", &destroyed);

        Template("EventSystem")->AddComponent<EventSystem>();
        loader->Get<Engine::GameObject>("EventSystem")
            ->AddComponent<DestroyJournal>("EventSystem", &destroyed);

        GameObject* cover = Template("LoadingScreen");
        auto* screen = cover->AddComponent<Feature::Loading::LoadingScreen>();
        screen->SetCanvas(cover->AddComponent<Canvas>());
        screen->SetCanvasGroup(cover->AddComponent<CanvasGroup>());
        cover->AddComponent<DestroyJournal>("LoadingScreen", &destroyed);

        GameObject* menu = Template("MainMenu");
        auto* menuScreen = menu->AddComponent<Feature::MainMenu::UI::MainMenuScreen>();
        menuScreen->playButton =
            GameObject::CreateTemplate("Play", menu->transform())->AddComponent<Button>();
        menuScreen->highScoreText =
            GameObject::CreateTemplate("HighScore", menu->transform())->AddComponent<Text>();

        GameObject* gameScreen = Template("CoreGameScreen");
        auto* coreGameScreen = gameScreen->AddComponent<Feature::Core::CoreGameScreen>();
        coreGameScreen->SetWaveText(
            GameObject::CreateTemplate("Wave", gameScreen->transform())->AddComponent<Text>());
        GameObject* endGame = GameObject::CreateTemplate("EndGame", gameScreen->transform());
        auto* endGroup = endGame->AddComponent<CanvasGroup>();
        // The end-of-game popup counts as shown at opacity 1, so the template starts with it
        // invisible.
        endGroup->SetAlpha(0.0f);
        coreGameScreen->SetEndGameGroup(endGroup);
        coreGameScreen->SetCompletedWaveText(
            GameObject::CreateTemplate("Completed", endGame->transform())->AddComponent<Text>());
        gameScreen->AddComponent<DestroyJournal>("CoreGameScreen", &destroyed);
        GameObject* camera = Template("GameplayCamera");
        camera->AddComponent<Camera>();
        camera->AddComponent<DestroyJournal>("GameplayCamera", &destroyed);

        using Controller = Feature::Core::CoreGameplayController;
        for (auto key : Controller::SingleTemplateKeys) Template(std::string(key));
        // Each item pattern gives one key per level, counted from 1: the crossbow pattern yields
        // Crossbow_1, Crossbow_2 and Crossbow_3.
        for (auto pattern : Controller::ItemKeyPatterns)
            for (int level = 1; level <= 3; ++level) Template(Controller::KeyOf(pattern, level));
        for (auto key : Controller::EffectKeys) Template(std::string(key));
        // Yields Background_1 and Background_2, held at indexes 0 and 1 of sprites.
        for (int i = 1; i <= 2; ++i)
        {
            sprites.push_back(Sprite::CreateSolid(4, 4, Color{1, 1, 1, 1}));
            // The loader gets the raw pointer. Growing the vector moves only the shared pointers,
            // so the address handed out for the first sprite stays valid after the second is
            // added.
            loader->Add<Sprite>(Controller::KeyOf(Controller::BackgroundSpriteKeyPattern, i),
                                sprites.back().get());
        }
        // Parsed from JSON like a real config, and owned by the fixture because the loader is
        // given only a pointer.
        config = std::make_unique<Feature::Core::GameplayConfigScriptable>(
            Feature::Core::GameplayConfigScriptable::FromJson(Feature::Core::Testing::MinimalGameplayAsset(),
                                                              "test config"));
        loader->Add<Feature::Core::GameplayConfigScriptable>("GameplayConfig", config.get());
    }

    /// Puts the entry component on a new object; it starts in the next frame.
    Feature::Implementations::Main::ApplicationEntryPoint* CreateEntry()
    {
        entryObject = Engine::GameObject::Create("ApplicationEntryPoint");
        return entryObject->AddComponent<Feature::Implementations::Main::ApplicationEntryPoint>();
    }

    /// The frame in which key was first requested, or -1.
    std::int64_t RequestFrame(const std::string& key) const
    {
        // Entries are appended in request order, so the first match is the earliest. With a key
        // requested in frames 5 and 40 the result is 5.
        for (const auto& [requested, frame] : requestFrames)
            if (requested == key) return frame;
        return -1;
    }

    // Created with the fixture rather than in SetUp, so it already exists when SetUp makes it the
    // default loader.
    std::shared_ptr<FakeAssetLoader> loader = std::make_shared<FakeAssetLoader>();
    std::vector<std::pair<std::string, std::int64_t>> requestFrames;
    std::vector<std::string> destroyed;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    std::unique_ptr<Feature::Core::GameplayConfigScriptable> config;
    // Kept so that a test can destroy the application by destroying this object; null until
    // CreateEntry has run.
    Engine::GameObject* entryObject = nullptr;
};
}  // namespace FlowTesting
