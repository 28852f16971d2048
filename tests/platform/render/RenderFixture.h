#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/Transform.h"
#include "support/HeadlessTest.h"

/// A headless frame loop with a fresh screen (1080 x 1920) and a main camera at (0, 0, -10) showing 5 units
/// above and below its centre: 192 pixels per unit, the screen centre at world (0, 0).
class RenderTest : public HeadlessTest
{
protected:
    static constexpr float PixelsPerUnit = 1920.0f / 10.0f;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
        go->SetTag(Engine::Camera::MainCameraTag);
        go->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
        _camera = go->AddComponent<Engine::Camera>();
        _camera->SetBackgroundColor(Engine::Color::black());
    }

    Engine::Camera* _camera = nullptr;
};

/// A PNG read back for pixel checks; rows counted from the top as in the file.
class Picture
{
public:
    explicit Picture(const std::filesystem::path& path)
    {
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (loaded != nullptr)
        {
            _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture()
    {
        if (_surface != nullptr) SDL_FreeSurface(_surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return _surface != nullptr; }
    int width() const { return _surface->w; }
    int height() const { return _surface->h; }

    struct Rgb
    {
        int r, g, b;
        friend bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    };

    /// Pixel at screen coordinates with y up (as touches and WorldToScreenPoint give them).
    Rgb AtScreen(float x, float yUp) const
    {
        return At(static_cast<int>(x), _surface->h - 1 - static_cast<int>(yUp));
    }

    Rgb At(int column, int row) const
    {
        const auto* p =
            static_cast<const std::uint8_t*>(_surface->pixels) + row * _surface->pitch + column * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* _surface = nullptr;
};

inline std::ostream& operator<<(std::ostream& out, Picture::Rgb c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
