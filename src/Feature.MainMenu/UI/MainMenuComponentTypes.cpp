/*
 * Ties the names used in templates to MainMenuScreen's public reference members; renaming a string
 * here breaks templates that use it.
 */
#include "Feature.MainMenu/UI/MainMenuComponentTypes.h"

#include "Feature.MainMenu/UI/MainMenuScreen.h"
#include "engine/Assets/ComponentRegistry.h"

namespace Feature::MainMenu::UI
{
void RegisterComponentTypes()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<MainMenuScreen>(
        "MainMenuScreen", Field("playButton", &MainMenuScreen::playButton),
        Field("highScoreText", &MainMenuScreen::highScoreText));
}
}  // namespace Feature::MainMenu::UI
