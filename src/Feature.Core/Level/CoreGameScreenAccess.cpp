/*
 * Gives callers the game screen through two free functions, so they need only its forward
 * declaration. Without the screen's header in the build, the search returns nullptr and showing
 * the popup does nothing.
 */
#include "Feature.Core/Level/CoreGameScreenAccess.h"

#include "engine/GameObject.h"

#if __has_include("Feature.Core/UI/CoreGameScreen.h")
#include "Feature.Core/UI/CoreGameScreen.h"
#define KK_HAS_CORE_GAME_SCREEN 1
#endif

namespace Feature::Core
{
CoreGameScreen* FindCoreGameScreen(const Engine::GameObject& instance)
{
#ifdef KK_HAS_CORE_GAME_SCREEN
    return instance.GetComponentInChildren<CoreGameScreen>(true);
#else
    (void)instance;
    return nullptr;
#endif
}

void ShowEndGamePopupOn(CoreGameScreen& screen)
{
#ifdef KK_HAS_CORE_GAME_SCREEN
    screen.ShowEndGamePopup();
#else
    (void)screen;
#endif
}
}  // namespace Feature::Core
