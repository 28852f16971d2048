/*
 * Carries the state of the level world over to the game screen on each run: the wave number, the
 * end of a game and its reset. Screen and controller are fetched anew each time and either may be
 * absent; the sounds are a component of the screen, so without a screen there are none. Events are
 * only read here, so one that lasts several frames is acted on in each of them.
 */
#include "Feature.Core/Ecs/Systems/View/ScreenViewSystem.h"

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Director.h"
#include "Feature.Core/Ecs/Components/GameEndEvent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Core/UI/GameScreenSounds.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
ScreenViewSystem::ScreenViewSystem(const GameplayContext& context) : _context(context) {}

void ScreenViewSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World* world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _directorFilter = &world->Filter<Director>().End();
    _gameEndEventFilter = &world->Filter<GameEndEvent>().End();
    _gameResetEventFilter = &world->Filter<GameResetEvent>().End();
    _directorPool = &world->GetPool<Director>();
}

void ScreenViewSystem::Run(Ecs::SystemGroup&)
{
    // A session may run without a screen (or a controller): then there is nothing to show.
    CoreGameScreen* screen = _context.Instances.GameScreen();
    CoreGameplayController* controller = _context.Instances.GameController();

    const GameScreenSounds* sounds = screen != nullptr ? screen->GetComponent<GameScreenSounds>() : nullptr;

    if (screen != nullptr)
    {
        for (const int director : *_directorFilter)
        {
            const int wave = _directorPool->Get(director).WaveNumber;
            screen->SetWaveCounterValue(wave);
            // The sound marks a change of wave: after -1, the numbers 0, 0, 1 play it at the first
            // 0 and at the 1. A negative number is shown and remembered but stays silent.
            if (wave >= 0 && wave != _announcedWave && sounds != nullptr)
            {
                sounds->PlayNewWave();
            }
            _announcedWave = wave;
        }
    }
    if (controller != nullptr)
    {
        for ([[maybe_unused]] const int event : *_gameEndEventFilter)
        {
            controller->ShowEndGamePopup();
        }
    }
    // Kept apart from the popup loop because the popup needs the controller, while the sound needs
    // only the screen.
    for ([[maybe_unused]] const int event : *_gameEndEventFilter)
    {
        if (sounds != nullptr)
        {
            sounds->PlayDefeat();
        }
    }
    if (screen != nullptr)
    {
        // Resets are handled after endings, so if both events exist in one frame the popup ends up
        // hidden and EndDefeat() follows PlayDefeat().
        for ([[maybe_unused]] const int event : *_gameResetEventFilter)
        {
            screen->HideEndGamePopup();
            if (sounds != nullptr)
            {
                sounds->EndDefeat();
            }
        }
    }
}
}  // namespace Feature::Core
