#include "Session.h"

#include <ostream>

#include "DemoScene.h"
#include "engine/Application.h"
#include "engine/DataError.h"
#include "engine/Input/SdlEventPump.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Rendering/IRenderer.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace App
{
Session::Session(const Options& options) : _options(options)
{
    if (_options.dataDir) Engine::Application::SetDataPath(*_options.dataDir);
    _runtime = std::make_unique<Engine::Runtime>();
}

Session::~Session()
{
    _loading = {};
    _runtime->Shutdown();
    _events.reset();
    _renderer.reset();
    _runtime.reset();
    if (_settingsOpen) Engine::PlayerPrefs::Close();
}

std::optional<ExitCode> Session::Start(bool window, std::ostream& err)
{
    const std::filesystem::path dataPath = Engine::Application::DataPath();
    if (!Engine::PlayerPrefs::Open(dataPath))
    {
        err << "knapsack-knight: cannot open the settings in " << dataPath.string() << "\n";
        return ExitCode::BadFile;
    }
    _settingsOpen = true;
    Engine::Application::SetHeadless(!window);
    Engine::Application::SetTargetFrameRate(60);
    if (_options.seed) Engine::Random::InitState(*_options.seed);

    try
    {
        if (window)
        {
            Engine::SdlRenderer::Settings settings;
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

    DemoScene::RegisterComponents();
    _loading = DemoScene::Load();
    return std::nullopt;
}

std::optional<ExitCode> Session::Frame(float deltaSeconds, std::ostream& err)
{
    _runtime->Frame(deltaSeconds);
    if (_loading.IsFaulted())
    {
        try
        {
            _loading.GetResult();
        }
        catch (const std::exception& e)
        {
            err << "knapsack-knight: " << e.what() << "\n";
        }
        _loading = {};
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
