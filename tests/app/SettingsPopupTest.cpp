/*
 * Plays the game headless for twenty seconds, then works its settings popup through taps on named
 * buttons. Watch runs after the view systems and copies what it finds in the ECS world into the
 * fixture: the heroes, the wave number, and running counts of reset and end events. The tests
 * compare those copies, the stored preferences and the screen's widgets before and after the taps.
 * A tap's effect on the world shows in the copies once further frames have run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Director.h"
#include "Feature.Core/Ecs/Components/GameEndEvent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/EcsController.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Main.Data/AudioPreferenceKeys.h"
#include "GameSessionFixture.h"
#include "ProgramRun.h"
#include "ecs/World.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/UI/Text.h"

namespace
{
using AppTesting::GameSession;
using AppTesting::TempDir;
namespace Keys = Feature::Main::Data;

/// The settings popup of the shipped game screen, opened and used with taps as a player does.
class SettingsPopup : public GameSession
{
protected:
    void SetUp() override
    {
        options.prefInts = {{"TOS_AND_PP_1_ACCEPTED", 1}};
        Start(data.path());
        // The event is reached through a static call and the lambda holds this, so the id is kept
        // for TearDown to remove the handler before the fixture is gone.
        handler =
            Feature::Core::EcsController::ViewSystemsRan().Add([this](Ecs::World& world) { Watch(world); });
        // Into the first waves: the hero has met its first enemies.
        for (int frame = 0; frame < 60 * 20; ++frame) Frame();
        screen = Engine::Scene::FindObjectOfType<Feature::Core::CoreGameScreen>();
        ASSERT_NE(screen, nullptr);
    }

    void TearDown() override
    {
        Feature::Core::EcsController::ViewSystemsRan().Remove(handler);
        GameSession::TearDown();
    }

    void Watch(Ecs::World& world)
    {
        // Cleared on each run, so the list holds the heroes of the latest run and two at once
        // would show as size 2. The units are copied, so they stay readable between frames.
        heroes.clear();
        auto& units = world.GetPool<Feature::Core::Unit>();
        for (const int hero : world.Filter<Feature::Core::Hero>().Inc<Feature::Core::Unit>().End())
            heroes.push_back(units.Get(hero));
        // Without a Director the wave keeps its last value.
        for (const int director : world.Filter<Feature::Core::Director>().End())
            wave = world.GetPool<Feature::Core::Director>().Get(director).WaveNumber;
        // The counts add up over all runs, so an event entity still there on a second run would
        // count twice. The new game test expects exactly 1 reset.
        resets += world.Filter<Feature::Core::GameResetEvent>().End().GetEntitiesCount();
        ends += world.Filter<Feature::Core::GameEndEvent>().End().GetEntitiesCount();
    }

    Engine::Button& Control(const std::string& name)
    {
        Engine::Button* button = ButtonNamed(*screen->gameObject(), name);
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    std::string StateOf(const std::string& row)
    {
        // The path is looked up below the popup, so each row's switch state is found by its row
        // name, as in "Panel/Sound/Switch/State".
        Engine::Transform* state =
            screen->SettingsPopup()->transform()->Find("Panel/" + row + "/Switch/State");
        // A missing row reads as "(none)", which fails the comparison with a clear text instead of
        // following a null pointer.
        return state != nullptr ? state->gameObject()->GetComponent<Engine::Text>()->text() : "(none)";
    }

    void OpenSettings()
    {
        Tap(Control("SettingsButton"));
        ASSERT_TRUE(screen->SettingsPopup()->activeSelf());
    }

    TempDir data;
    Feature::Core::CoreGameScreen* screen = nullptr;
    Engine::Event<Ecs::World&>::HandlerId handler = 0;
    std::vector<Feature::Core::Unit> heroes;
    // Stays at -2 until Watch finds a Director, so a wave of 1 or more also proves that Watch has
    // run.
    int wave = -2;
    int resets = 0;
    int ends = 0;
};

TEST_F(SettingsPopup, SoundAndMusicSwitchesAreStoredAtOnceAndShownOnTheNextLaunch)
{
    OpenSettings();
    EXPECT_EQ(StateOf("Sound"), "On") << "a switch never set is on";
    EXPECT_EQ(StateOf("Music"), "On");
    Tap(Control("Switch"));  // the first switch: sound
    EXPECT_EQ(StateOf("Sound"), "Off");
    // The fallback is 1, so a 0 can come only from a stored value. For music, 1 is also what a key
    // never stored would give.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Keys::SOUND_ENABLED_KEY, 1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Keys::MUSIC_ENABLED_KEY, 1), 1);

    // Saved when pressed: a new launch on the same data reads it back.
    session.reset();
    Start(data.path());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Keys::SOUND_ENABLED_KEY, 1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Keys::MUSIC_ENABLED_KEY, 1), 1);
}

TEST_F(SettingsPopup, ShowsTheVersionAndBothLegalLinks)
{
    OpenSettings();
    EXPECT_EQ(screen->VersionText()->text(), "Version " + Engine::Application::version());
    // Cleared first, so the count of two covers just the taps below.
    Engine::Application::ClearOpenedURLs();
    Tap(Control("TermsOfService"));
    Tap(Control("PrivacyPolicy"));
    ASSERT_EQ(Engine::Application::openedURLs().size(), 2u);
    EXPECT_NE(Engine::Application::openedURLs()[0].find("/docs/legal/terms.html"), std::string::npos);
    EXPECT_NE(Engine::Application::openedURLs()[1].find("/docs/legal/privacy.html"), std::string::npos);
}

TEST_F(SettingsPopup, NewGameRestartsThroughTheResetWithOneFreshHeroAndNoDeathBonus)
{
    ASSERT_GE(wave, 1) << "the game should be past its first wave";
    ASSERT_EQ(heroes.size(), 1u);
    // Taken before the restart, since Watch replaces the list on each run.
    const int fullHp = heroes.front().MaxHp;
    OpenSettings();
    Tap(Control("NewGame"));
    EXPECT_FALSE(screen->SettingsPopup()->activeSelf()) << "the popup closes for the new game";
    // Watch sees the reset and the new hero only while frames run.
    for (int frame = 0; frame < 10; ++frame) Frame();

    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ends, 0) << "giving up is not a death";
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes.front().MaxHp, fullHp) << "no death bonus without a death";
    EXPECT_EQ(heroes.front().Hp, fullHp);
    EXPECT_LE(wave, 0) << "the waves start over";
    // The wave may be 0 or below here: at 0 the banner must show, at -1 it must be hidden.
    EXPECT_EQ(screen->WaveBanner()->activeSelf(), wave >= 0) << "an empty wave ribbon is hidden";
}
}  // namespace
