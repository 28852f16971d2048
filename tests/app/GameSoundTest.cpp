// What the running game plays, as the sound log shows it: the same in every run, never a part of the game's
// own course, and silent from the moment the player switches sound off in the settings popup, also after a
// restart.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#if KK_SDL_MIXER
#include <SDL_mixer.h>
#endif

#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Core/UI/SettingsSwitch.h"
#include "Feature.Main.Data/AudioPreferenceKeys.h"
#include "ProgramRun.h"
#include "app/Session.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UI/Button.h"

namespace
{
using AppTesting::RunProgram;
using AppTesting::TempDir;

std::string ReadText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Lines of a sound log for voices that started (refused ones left out), music apart.
int StartedSounds(const std::string& log)
{
    int count = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"refused\"") == std::string::npos && line.find("\"music\"") == std::string::npos)
            ++count;
    return count;
}

TEST(GameSound, TheSoundLogRepeatsRunByRunAndSoundNeverChangesTheGame)
{
    TempDir files;
    auto run = [&files](const std::string& name, std::vector<std::string> extra)
    {
        TempDir data;
        std::vector<std::string> args{"--headless",  "--autoplay",
                                      "--frames",    "2400",
                                      "--seed",      "21",
                                      "--data-dir",  data.path().string(),
                                      "--trace",     files / (name + ".trace"),
                                      "--sound-log", files / (name + ".sound")};
        args.insert(args.end(), extra.begin(), extra.end());
        const AppTesting::ProgramResult result = RunProgram(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
    };
    run("first", {});
    run("second", {});
    run("silent", {"--pref-int", "SoundEnabled=0", "--mute"});

    const std::string sounds = ReadText(files / "first.sound");
    EXPECT_GT(StartedSounds(sounds), 50) << sounds.substr(0, 2000);
    EXPECT_EQ(sounds, ReadText(files / "second.sound"));
    EXPECT_EQ(StartedSounds(ReadText(files / "silent.sound")), 0);
    const std::string trace = ReadText(files / "first.trace");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace, ReadText(files / "second.trace"));
    EXPECT_EQ(trace, ReadText(files / "silent.trace")) << "what is heard changed what happened";
}

/// Opens the settings popup as its button does, presses the switch of that setting and closes the popup.
void PressSwitch(const std::string& preferenceKey)
{
    auto* screen = Engine::Scene::FindObjectOfType<Feature::Core::CoreGameScreen>();
    ASSERT_NE(screen, nullptr);
    Engine::GameObject* popup = screen->SettingsPopup();
    ASSERT_NE(popup, nullptr);
    popup->SetActive(true);
    Engine::Button* pressed = nullptr;
    for (auto* settingsSwitch : popup->GetComponentsInChildren<Feature::Core::SettingsSwitch>())
        if (settingsSwitch->preferenceKey() == preferenceKey)
            pressed = settingsSwitch->gameObject()->GetComponent<Engine::Button>();
    ASSERT_NE(pressed, nullptr) << "no switch of " << preferenceKey << " in the settings popup";
    EXPECT_TRUE(pressed->Click());
    popup->SetActive(false);
}

/// A headless game played by the automatic player, its sounds logged to soundLog.
App::Options AutoplayWithSoundLog(std::uint32_t seed, const std::filesystem::path& dataDir,
                                  const std::filesystem::path& soundLog)
{
    App::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seed = seed;
    options.dataDir = dataDir;
    options.soundLog = soundLog;
    return options;
}

TEST(GameSound, SwitchingSoundOffStopsNewSoundsAndHoldsAfterARestart)
{
    TempDir data;
    TempDir files;
    std::ostringstream err;
    auto start = [&](const std::string& soundLog)
    {
        auto session = std::make_unique<App::Session>(AutoplayWithSoundLog(8, data.path(), files / soundLog));
        EXPECT_FALSE(session->Start(false, true, err)) << err.str();
        return session;
    };
    auto play = [&](App::Session& session, int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            ASSERT_FALSE(session.Frame(1.0f / 60.0f, err)) << err.str();
    };

    auto session = start("before.sound");
    play(*session, 900);
    Engine::AudioMixer* mixer = Engine::AudioMixer::Current();
    ASSERT_NE(mixer, nullptr);
    ASSERT_GT(mixer->startedCount(), 5u) << "the game made no sound to switch off";
    PressSwitch(Feature::Main::Data::SOUND_ENABLED_KEY);
    EXPECT_FALSE(mixer->soundEnabled());
    const std::uint64_t startedWhenSwitched = mixer->startedCount();
    EXPECT_EQ(mixer->activeVoices(), 0);
    play(*session, 900);
    EXPECT_EQ(mixer->startedCount(), startedWhenSwitched);
    EXPECT_GT(mixer->refusedCount(), 0u);
    // The music has a switch of its own.
    PressSwitch(Feature::Main::Data::MUSIC_ENABLED_KEY);
    EXPECT_FALSE(mixer->musicEnabled());
    EXPECT_EQ(mixer->musicLevel(), 0.0f);
    PressSwitch(Feature::Main::Data::MUSIC_ENABLED_KEY);
    EXPECT_TRUE(mixer->musicEnabled());
    session.reset();

    session = start("after.sound");
    play(*session, 1200);
    ASSERT_NE(Engine::AudioMixer::Current(), nullptr);
    EXPECT_FALSE(Engine::AudioMixer::Current()->soundEnabled());
    EXPECT_TRUE(Engine::AudioMixer::Current()->musicEnabled());
    session.reset();
    const std::string after = ReadText(files / "after.sound");
    EXPECT_EQ(StartedSounds(after), 0) << after.substr(0, 2000);
    EXPECT_NE(after.find("\"refused\":\"sound off\""), std::string::npos);
    EXPECT_NE(after.find("\"music\":true"), std::string::npos) << "music has its own switch";
}
#if KK_SDL_MIXER
// On SDL's dummy driver (every test's) nobody hears a thing: the game opens no device and decodes no clip,
// and what its mixer plays, as the sound log shows, is what it plays on the device.
TEST(GameSound, OnTheDummyDriverNoDeviceOpensAndTheSameSoundsPlay)
{
    TempDir files;
    auto play = [&](const std::string& soundLog, bool shortcut)
    {
        const Engine::FastPaths::Scoped dummyAudio(Engine::FastPaths::Path::DummyAudio, shortcut);
        TempDir data;
        std::ostringstream err;
        bool deviceOpen = false;
        {
            App::Session session(AutoplayWithSoundLog(21, data.path(), files / soundLog));
            EXPECT_FALSE(session.Start(false, true, err)) << err.str();
            for (int frame = 0; frame < 1800; ++frame)
                if (session.Frame(1.0f / 60.0f, err)) ADD_FAILURE() << err.str();
            int frequency = 0;
            deviceOpen = Mix_QuerySpec(&frequency, nullptr, nullptr) != 0;
        }
        return deviceOpen;
    };
    EXPECT_FALSE(play("silent.sound", true));
    EXPECT_TRUE(play("device.sound", false)) << "the dummy device did not open: there is nothing to compare";
    const std::string sounds = ReadText(files / "silent.sound");
    EXPECT_GT(StartedSounds(sounds), 20) << sounds.substr(0, 2000);
    EXPECT_EQ(sounds, ReadText(files / "device.sound"));
}
#endif

}  // namespace
