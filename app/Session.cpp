#include "Session.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "ConfigOverrideLoader.h"
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Ecs/SimulationStopped.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "Feature.Core/Level/LevelAssetTypes.h"
#include "Feature.Core/UI/AudioSettings.h"
#include "Feature.Main.Analytics/AnalyticsStartup.h"
#include "Feature.Main/ApplicationEntryPoint.h"
#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/NullAudioBackend.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/FastPaths.h"
#include "engine/FileLogSink.h"
#include "engine/GameObject.h"
#include "engine/Input/SdlEventPump.h"
#include "engine/OutsideFile.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Rendering/IRenderer.h"
#include "engine/Rendering/RasterCache.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Runtime.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#if KK_SDL_MIXER
#include "sdlmixer/SdlMixerBackend.h"
#endif
#include "tasks/UnobservedExceptions.h"

namespace App
{
namespace
{
/// Under the data directory: the sprites' rasters a drawing run keeps for the next.
constexpr const char* RasterCacheFolder = "raster-cache";

std::shared_ptr<Feature::Core::GameplayConfigScriptable> ReadConfig(const std::filesystem::path& file)
{
    const std::string source = file.string();
    const std::string text = Engine::OutsideFile::Read(file, Engine::OutsideFile::ConfigurationLimit);
    return std::make_shared<Feature::Core::GameplayConfigScriptable>(
        Feature::Core::GameplayConfigScriptable::FromJson(text, source));
}

/// Refuses an output file that the run could not write at its end (the screenshot is written after the
/// last frame, when the settings were written long ago), without making it yet.
void CheckWritable(const std::filesystem::path& file)
{
    const std::string source = file.string();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status))
    {
        if (std::filesystem::is_directory(status))
            throw Engine::DataError(source, "", "is a directory, expected a file");
        if (::access(file.c_str(), W_OK) != 0)
            throw Engine::DataError(source, "", "cannot be written (not allowed)");
        return;
    }
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec))
        throw Engine::DataError(source, "", "cannot be written: no folder " + folder.string());
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw Engine::DataError(source, "",
                                "cannot be written: the folder " + folder.string() + " is not writable");
}

std::unique_ptr<Engine::IAudioBackend> MakeAudioBackend()
{
#if KK_SDL_MIXER
    // SDL's dummy driver (headless runs) hears nothing: decoding every clip for it and mixing its voices is
    // work for nobody. The mixer's bookkeeping, and so the sound log, is the same on the null backend.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver != nullptr && std::string_view(driver) == "dummy" &&
        Engine::FastPaths::On(Engine::FastPaths::Path::DummyAudio))
        return std::make_unique<Engine::NullAudioBackend>();
    return std::make_unique<Engine::SdlMixerBackend>();
#else
    return std::make_unique<Engine::NullAudioBackend>();
#endif
}

/// World y of the limit line the automatic player keeps the pile under; NaN when there is no configuration.
float LimitLine(const Feature::Core::GameplayConfigScriptable* config)
{
    if (config != nullptr) return config->Config().LimitLinePosition();
    try
    {
        Feature::Core::RegisterLevelAssetTypes();
        auto handle = Engine::AssetLoader::LoadNow<Feature::Core::GameplayConfigScriptable>(
            std::string(Feature::Core::CoreGameplayController::GameplayConfigKey));
        const float line = handle.Get() != nullptr ? handle.Get()->Config().LimitLinePosition() : NAN;
        Engine::AssetLoader::Release(handle);
        return line;
    }
    catch (const std::exception&)
    {
        // The game reports the broken configuration itself when it loads it.
        return NAN;
    }
}
}  // namespace

Session::Session(const Options& options) : Session(options, Engine::SdlRenderer::Settings{}) {}

Session::Session(const Options& options, const Engine::SdlRenderer::Settings& window)
    : _options(options), _window(window)
{
    if (_options.dataDir) Engine::Application::SetDataPath(*_options.dataDir);
    _runtime = std::make_unique<Engine::Runtime>();
}

Session::~Session()
{
    _runtime->Shutdown();
    _watcher.reset();
    _events.reset();
    _renderer.reset();
    _mixer.reset();
    _runtime.reset();
    if (_settingsOpen) Engine::PlayerPrefs::Close();
    if (_loaderReplaced) Common::AssetProvider::AssetProviderFactory::SetDefaultLoader(nullptr);
    _logSink.reset();
}

std::optional<ExitCode> Session::Start(bool window, bool autoplay, std::ostream& err)
{
    _watcher = std::make_unique<GameWatcher>();
    std::shared_ptr<Feature::Core::GameplayConfigScriptable> config;
    try
    {
        if (_options.log) _logSink = std::make_unique<Engine::FileLogSink>(*_options.log);
        if (_options.config) config = ReadConfig(*_options.config);
        if (_options.input) _watcher->SetInput(InputScript::Load(*_options.input));
        if (_options.attribution) Feature::Main::Analytics::SetAttributionFile(*_options.attribution);
        if (_options.trace)
        {
            _trace = std::make_unique<TraceWriter>(*_options.trace);
            _watcher->SetTrace(_trace.get());
        }
        if (_options.soundLog)
        {
            _soundLog.open(*_options.soundLog, std::ios::binary | std::ios::trunc);
            if (!_soundLog) throw Engine::DataError(_options.soundLog->string(), "", "cannot be written");
        }
        if (_options.screenshot) CheckWritable(*_options.screenshot);
    }
    catch (const std::exception& e)
    {
        err << "knapsack-knight: " << e.what() << "\n";
        return ExitCode::BadFile;
    }

    // The device id is the one file of the data directory that is read as a file; one that cannot be read
    // (a directory, a device) stops the run before anything there is written.
    const std::filesystem::path dataPath = Engine::Application::DataPath();
    const std::string deviceId = Engine::OutsideFile::Check(dataPath / Engine::SystemInfo::DeviceIdFileName,
                                                            Engine::OutsideFile::DeviceIdLimit, true);
    if (!deviceId.empty())
    {
        err << "knapsack-knight: " << deviceId << "\n";
        return ExitCode::BadFile;
    }

    // Every file is good: from here on the data directory may be written, by this run alone.
    std::error_code made;
    std::filesystem::create_directories(dataPath, made);
    std::string lockError;
    if (!_dataLock.Acquire(dataPath, lockError))
    {
        err << "knapsack-knight: " << lockError << "\n";
        return ExitCode::BadFile;
    }
    if (!Engine::PlayerPrefs::Open(dataPath))
    {
        err << "knapsack-knight: cannot open the settings in " << dataPath.string() << "\n";
        return ExitCode::BadFile;
    }
    _settingsOpen = true;
    for (const auto& [key, value] : _options.prefInts) Engine::PlayerPrefs::SetInt(key, value);
    for (const auto& [key, value] : _options.prefStrings) Engine::PlayerPrefs::SetString(key, value);

    Engine::Application::SetHeadless(!window);
    Engine::Application::SetTargetFrameRate(60);
    if (_options.seed) Engine::Random::InitState(*_options.seed);

    try
    {
        if (window)
        {
            Engine::SdlRenderer::Settings settings = _window;
            settings.window = true;
            _renderer = std::make_unique<Engine::SdlRenderer>(_runtime.get(), settings);
            _events = std::make_unique<Engine::SdlEventPump>(_runtime.get());
        }
        else if (_options.screenshot)
        {
            _renderer = std::make_unique<Engine::SdlRenderer>(_runtime.get());
        }
    }
    catch (const std::exception& e)
    {
        err << "knapsack-knight: " << e.what() << "\n";
        return ExitCode::BadFile;
    }
    // A run that draws keeps the sprites' rasters for the next one. Not in a browser page, whose data
    // directory is copied to the browser's storage as a whole.
#ifndef __EMSCRIPTEN__
    if (_renderer) Engine::RasterCache::Use(dataPath / RasterCacheFolder);
#endif
    // Before anything loads, so the clips are decoded as they load. Without a device it plays silent.
    _mixer = std::make_unique<Engine::AudioMixer>(MakeAudioBackend());
    _mixer->AttachTo(*_runtime);
    _mixer->SetMuted(_options.mute);
    if (_options.soundLog) _mixer->SetLog(&_soundLog);
    Feature::Core::AudioSettings::Apply();

    // Headless runs draw nothing per frame; a screenshot draws the scene when it is taken.
    _runtime->SetRenderEnabled(window);

    // A file the game cannot use, or a simulation that stopped, ends the run; other failures are only
    // logged, as the game does.
    Tasks::SetUnobservedExceptionHandler(
        [this](std::exception_ptr failure)
        {
            Engine::Debug::LogException(failure);
            try
            {
                std::rethrow_exception(failure);
            }
            catch (const Engine::DataError&)
            {
                if (!_fatalFailure) _fatalFailure = failure;
            }
            catch (const Feature::Core::SimulationStopped&)
            {
                if (!_fatalFailure) _fatalFailure = failure;
            }
            catch (...)
            {
            }
        });

    if (config)
    {
        Common::AssetProvider::AssetProviderFactory::SetDefaultLoader(
            std::make_shared<ConfigOverrideLoader>(config));
        _loaderReplaced = true;
    }
    if (autoplay) _watcher->SetAutoPlayer(std::make_unique<AutoPlayer>(LimitLine(config.get())));

    Engine::GameObject::Create("ApplicationEntryPoint")
        ->AddComponent<Feature::Implementations::Main::ApplicationEntryPoint>();
    return std::nullopt;
}

std::optional<ExitCode> Session::Frame(float deltaSeconds, std::ostream& err)
{
    try
    {
        _watcher->BeforeFrame(Engine::Time::frameCount() + 1);
        _runtime->Frame(deltaSeconds);
    }
    catch (...)
    {
        // Whatever escapes a frame (a file, memory running out) leaves the game in no state to go on.
        if (!_fatalFailure) _fatalFailure = std::current_exception();
    }
    if (_options.soundLog && !_soundLog.flush())
    {
        err << "knapsack-knight: cannot write the sound log " << _options.soundLog->string() << "\n";
        return ExitCode::BadFile;
    }
    if (!_fatalFailure) return std::nullopt;
    try
    {
        std::rethrow_exception(_fatalFailure);
    }
    catch (const std::exception& e)
    {
        _failureMessage = e.what();
    }
    catch (...)
    {
        _failureMessage = "an unknown failure ended the frame";
    }
    err << "knapsack-knight: " << _failureMessage << "\n";
    return ExitCode::BadFile;
}

std::optional<ExitCode> Session::Finish(std::ostream& err)
{
    if (_trace == nullptr) return std::nullopt;
    try
    {
        _trace->Close();
    }
    catch (const std::exception& e)
    {
        err << "knapsack-knight: " << e.what() << "\n";
        return ExitCode::BadFile;
    }
    return std::nullopt;
}

std::optional<ExitCode> Session::Screenshot(const std::filesystem::path& file, std::ostream& err)
{
    if (_renderer == nullptr || !_renderer->Screenshot(file))
    {
        err << "knapsack-knight: cannot write the screenshot " << file.string() << "\n";
        return ExitCode::BadFile;
    }
    return std::nullopt;
}

SDL_Window* Session::window() const
{
    const auto* sdl = dynamic_cast<const Engine::SdlRenderer*>(_renderer.get());
    return sdl != nullptr ? sdl->window() : nullptr;
}

bool Session::quitRequested() const
{
    return _runtime->quitRequested();
}
}  // namespace App
