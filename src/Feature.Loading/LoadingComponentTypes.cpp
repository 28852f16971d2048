/*
 * Binds the field names used in templates to LoadingScreen: the two references go through setters,
 * the two durations straight into public members that otherwise keep their defaults.
 */
#include "Feature.Loading/LoadingComponentTypes.h"

#include "Feature.Loading/LoadingScreen.h"
#include "engine/Assets/ComponentRegistry.h"

namespace Feature::Loading
{
void RegisterComponentTypes()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<LoadingScreen>(
        "LoadingScreen", Field("canvasGroup", &LoadingScreen::SetCanvasGroup),
        Field("canvas", &LoadingScreen::SetCanvas), Field("showTime", &LoadingScreen::showTime),
        Field("hideTime", &LoadingScreen::hideTime));
}
}  // namespace Feature::Loading
