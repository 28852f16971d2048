#include "Session.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "ConfigOverrideLoader.h"
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "Feature.Core/Level/LevelAssetTypes.h"
#include "Feature.Main.Analytics/AnalyticsStartup.h"
#include "Feature.Main.UserConsent/UserConsentStartup.h"
#include "Feature.Main/ApplicationEntryPoint.h"
#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/FileLogSink.h"
#include "engine/GameObject.h"
#include "engine/Input/SdlEventPump.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Rendering/IRenderer.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tasks/UnobservedExceptions.h"

namespace App
{
namespace
{
std::shared_ptr<Feature::Core::GameplayConfigScriptable> ReadConfig(const std::filesystem::path& file)
{
    const std::string source = file.string();
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Engine::DataError(source, "", "cannot be read (missing or not allowed)");
    std::ostringstream text;
    text << stream.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) throw Engine::DataError(source, "", "expected JSON text");
    return std::make_shared<Feature::Core::GameplayConfigScriptable>(
        Feature::Core::GameplayConfigScriptable::FromJson(document, source));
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
    }
    catch (const std::exception& e)
    {
        err << "knapsack-knight: " << e.what() << "\n";
        return ExitCode::BadFile;
    }

    // Every file is good: from here on the data directory may be written.
    const std::filesystem::path dataPath = Engine::Application::DataPath();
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
    // Headless runs draw nothing per frame; a screenshot draws the scene when it is taken.
    _runtime->SetRenderEnabled(window);

    // A file the game cannot use ends the run; other failures are only logged, as the game does.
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
                if (!_dataFailure) _dataFailure = failure;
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

    Feature::Main::UserConsent::RegisterStartup();
    Feature::Main::Analytics::RegisterStartup();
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
    catch (const Engine::DataError&)
    {
        if (!_dataFailure) _dataFailure = std::current_exception();
    }
    if (_dataFailure)
    {
        try
        {
            std::rethrow_exception(_dataFailure);
        }
        catch (const std::exception& e)
        {
            err << "knapsack-knight: " << e.what() << "\n";
        }
        return ExitCode::BadFile;
    }
    return std::nullopt;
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

bool Session::quitRequested() const
{
    return _runtime->quitRequested();
}
}  // namespace App
