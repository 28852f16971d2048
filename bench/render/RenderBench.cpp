// Drawing cost of a busy battlefield: 1,000 rotated 96-pixel sprites on the 1080 x 1920 off-screen surface.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace
{
constexpr float PixelsPerUnit = 1920.0f / 10.0f;  // camera of orthographic size 5

/// A fresh scene of count sprites, 96 x 96 screen pixels each, at random places and angles.
struct Battlefield
{
    explicit Battlefield(int count, bool rotated)
    {
        Engine::Debug::SetStderrEnabled(false);
        Engine::Random::InitState(1);
        auto* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::MainCameraTag);
        camera->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
        camera->AddComponent<Engine::Camera>();

        // A two-tone 96 px image, so drawing is not a plain fill.
        auto sprite = Engine::Sprite::CreateSolid(96, 96, Engine::Color(0.8f, 0.3f, 0.2f), PixelsPerUnit);
        SDL_Rect half{0, 0, 48, 96};
        SDL_FillRect(sprite->surface(), &half, SDL_MapRGBA(sprite->surface()->format, 40, 160, 220, 200));
        for (int i = 0; i < count; ++i)
        {
            auto* go = Engine::GameObject::Create(std::to_string(i));
            go->transform()->SetPosition(Engine::Vector3(Engine::Random::Range(-2.8f, 2.8f),
                                                         Engine::Random::Range(-5.0f, 5.0f), 0.0f));
            if (rotated) go->transform()->SetRotation(Engine::Random::Range(0.0f, 360.0f));
            auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
            renderer->SetSprite(sprite);
            renderer->SetSortingOrder(i % 7);
        }
    }

    Engine::Runtime runtime;
};

void BM_RenderSprites(benchmark::State& state)
{
    Battlefield scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    Engine::SdlRenderer renderer(nullptr);
    renderer.Render();  // textures made once, outside the timing
    const auto texturesBefore = renderer.texturesCreated();
    for (auto _ : state)
    {
        renderer.Render();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["textures_made_per_frame"] = benchmark::Counter(
        static_cast<double>(renderer.texturesCreated() - texturesBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderSprites)
    ->ArgsProduct({{1000}, {0, 1}})
    ->ArgNames({"sprites", "rotated"})
    ->Unit(benchmark::kMillisecond);

/// The part that is ours: collecting and sorting the frame, no pixels.
void BM_BuildDrawList(benchmark::State& state)
{
    Battlefield scene(static_cast<int>(state.range(0)), true);
    Engine::DrawList list;
    list.Build();
    for (auto _ : state)
    {
        list.Build();
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildDrawList)->Arg(1000)->ArgName("sprites")->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    // Off-screen drawing needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
