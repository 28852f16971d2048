/*
 * Registers the six component types of the game screen and backpack, each through its own
 * RegisterComponentType. It has to run before a template using them is loaded; a new component
 * needs its line here.
 */
#include "Feature.Core/UI/CoreGameComponentTypes.h"

#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Core/UI/SettingsSwitch.h"
#include "Feature.Core/UI/GameScreenSounds.h"
#include "Feature.Core/Views/BackgroundMusic.h"
#include "Feature.Core/Views/BackpackSounds.h"
#include "Feature.Core/Views/BackpackView.h"

namespace Feature::Core
{
void RegisterCoreGameComponentTypes()
{
    CoreGameScreen::RegisterComponentType();
    SettingsSwitch::RegisterComponentType();
    BackpackView::RegisterComponentType();
    BackpackSounds::RegisterComponentType();
    BackgroundMusic::RegisterComponentType();
    GameScreenSounds::RegisterComponentType();
}
}  // namespace Feature::Core
