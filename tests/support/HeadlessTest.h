#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/Runtime.h"

/// Runs the real frame loop without a window: a fresh Runtime with rendering off, a fixed frame delta
/// (1/60 s unless changed before SetUp), Random seeded, player settings and the device id in a new
/// temporary directory (removed afterwards), the UTC clock moving with engine time from Clock::FixedStart(),
/// and the log captured (stderr kept quiet; the captured lines are printed when the test fails).
class HeadlessTest : public ::testing::Test
{
public:
    static constexpr float DefaultFrameDelta = 1.0f / 60.0f;
    static constexpr std::uint32_t DefaultSeed = 12345;

protected:
    void SetUp() override;
    void TearDown() override;

    /// The next launch: the Runtime ends (shutdown, settings saved) and a fresh one starts on the same data
    /// directory, seed and clock.
    void Relaunch();
    /// Runs n frames of frameDelta().
    void RunFrames(int n);
    /// Runs as many whole frames as it takes for seconds of engine time to pass.
    void RunSeconds(float seconds);

    Engine::Runtime& runtime() { return *_runtime; }
    Engine::LogCapture& log() { return *_log; }
    const std::filesystem::path& dataDirectory() const { return _dataDirectory; }
    float frameDelta() const { return _frameDelta; }

    /// Change in the constructor of a derived fixture (or before SetUp).
    float _frameDelta = DefaultFrameDelta;
    std::uint32_t _seed = DefaultSeed;

private:
    void StartRuntime();

    std::unique_ptr<Engine::LogCapture> _log;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::filesystem::path _dataDirectory;
};
