/*
 * Gives each test its own engine on a new temporary directory and drives it frame by frame. SetUp
 * captures the log, makes the directory and starts a Runtime; Relaunch replaces only the Runtime,
 * so stored settings carry over. TearDown ends the Runtime before removing its files, and prints
 * the captured log if the test failed.
 */
#include "support/HeadlessTest.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

void HeadlessTest::SetUp()
{
    _log = std::make_unique<Engine::LogCapture>(true);
    std::string pattern = (std::filesystem::temp_directory_path() / "kk-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot create a temporary directory";
    _dataDirectory = pattern;
    StartRuntime();
}

void HeadlessTest::StartRuntime()
{
    _runtime = std::make_unique<Engine::Runtime>();
    _runtime->SetRenderEnabled(false);
    Engine::Application::SetHeadless(true);
    Engine::Application::SetDataPath(_dataDirectory);
    ASSERT_TRUE(Engine::PlayerPrefs::Open(_dataDirectory));
    Engine::Random::InitState(_seed);
    Engine::Clock::AdvanceWithEngineTime(true);
}

void HeadlessTest::Relaunch()
{
    // The old Runtime is destroyed before the new one is built, so the two never overlap.
    _runtime.reset();
    StartRuntime();
}

void HeadlessTest::TearDown()
{
    // Settings, clock, data path and every other piece of engine state go with the Runtime.
    _runtime.reset();
    // With an error code, a failed removal is not thrown out of TearDown.
    std::error_code ec;
    if (!_dataDirectory.empty()) std::filesystem::remove_all(_dataDirectory, ec);
    if (HasFailure() && _log)
    {
        for (const auto& entry : _log->entries())
            std::fprintf(stderr, "[%s] %s\n", Engine::ToString(entry.level), entry.text.c_str());
    }
    _log.reset();
}

void HeadlessTest::RunFrames(int n)
{
    for (int i = 0; i < n; ++i) _runtime->Frame(_frameDelta);
}

void HeadlessTest::RunSeconds(float seconds)
{
    // The small slack keeps 1.0 s at 1/60 s from turning into 61 frames through rounding.
    const int frames = static_cast<int>(std::ceil(seconds / _frameDelta - 1e-4));
    // At the default delta, 0.11 s is 6.6 frames and runs 7.
    RunFrames(frames);
}
