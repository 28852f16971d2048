#include <emscripten.h>

#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "BrowserDriver.h"
#include "CommandLine.h"
#include "GameWatcher.h"
#include "LegalTermsButtons.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/Camera.h"

// What the page may ask the running game (its test and its tools read these).
extern "C"
{
    /// The trace line of the newest simulation frame (the JSON of --trace), "" without ?trace=1 or before the
    /// first one.
    EMSCRIPTEN_KEEPALIVE const char* kk_last_trace()
    {
        static std::string text;
        const App::BrowserDriver* driver = App::BrowserDriver::Current();
        text = driver != nullptr ? std::string(driver->lastTraceLine()) : std::string();
        return text.c_str();
    }

    /// Simulation frames run so far; -1 when no game is running.
    EMSCRIPTEN_KEEPALIVE double kk_simulation_frames()
    {
        const App::BrowserDriver* driver = App::BrowserDriver::Current();
        return driver != nullptr ? static_cast<double>(driver->simulationFrames()) : -1.0;
    }

    /// {"frames": engine frames run, "workSeconds": time spent running them}, for the page's frame-rate
    /// figures.
    EMSCRIPTEN_KEEPALIVE const char* kk_frame_stats()
    {
        static std::string text;
        const App::BrowserDriver* driver = App::BrowserDriver::Current();
        text = nlohmann::json{{"frames", driver != nullptr ? driver->frames() : 0},
                              {"workSeconds", driver != nullptr ? driver->workSeconds() : 0.0}}
                   .dump();
        return text.c_str();
    }

    /// Screen pixels (y up) of the legal-terms popup's answer button (which 0) or its terms-of-service link
    /// (which 1), "null" when no popup is waiting.
    EMSCRIPTEN_KEEPALIVE const char* kk_terms_button(int which)
    {
        static std::string text;
        const auto point =
            App::LegalTermsButtons::Find(which == 1 ? App::LegalTermsButtons::Button::TermsOfService
                                                    : App::LegalTermsButtons::Button::Answer);
        text = point ? nlohmann::json::array({point->x, point->y}).dump() : "null";
        return text.c_str();
    }

    /// Screen pixels (y up) of a world point through the gameplay camera, "null" before there is one.
    EMSCRIPTEN_KEEPALIVE const char* kk_world_to_screen(double x, double y)
    {
        static std::string text;
        const Engine::Camera* camera = App::GameWatcher::FindGameplayCamera();
        if (camera == nullptr) return "null";
        const Engine::Vector3 screen =
            camera->WorldToScreenPoint(Engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f));
        text = nlohmann::json::array({screen.x, screen.y}).dump();
        return text.c_str();
    }

    /// A player setting as the game holds it: [present, int, float, string].
    EMSCRIPTEN_KEEPALIVE const char* kk_player_setting(const char* key)
    {
        static std::string text;
        const bool present = Engine::PlayerPrefs::HasKey(key);
        nlohmann::json value =
            nlohmann::json::array({present, Engine::PlayerPrefs::GetInt(key),
                                   Engine::PlayerPrefs::GetFloat(key), Engine::PlayerPrefs::GetString(key)});
        text = value.dump();
        return text.c_str();
    }
}

int main(int argc, char** argv)
{
    App::Options options;
    // The page turns its address's query (?seed=5&autoplay=1) into these arguments.
    std::optional<App::ExitCode> failed = App::ParseCommandLine(argc, argv, options, std::cout, std::cerr);
    if (!failed) failed = App::BrowserDriver::Start(options, std::cerr);
    if (failed)
    {
        EM_ASM(
            {
                if (Module.kkOnGameEvent) Module.kkOnGameEvent('ended', $0);
            },
            static_cast<int>(*failed));
        return static_cast<int>(*failed);
    }
    // The browser calls the frames from now on; returning keeps the program alive.
    return 0;
}
