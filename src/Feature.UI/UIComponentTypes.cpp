/*
 * Ties the names used in templates to MainCanvas setters, since the references themselves are
 * private; the strings must match those in the templates.
 */
#include "Feature.UI/UIComponentTypes.h"

#include "Feature.UI/MainCanvas.h"
#include "engine/Assets/ComponentRegistry.h"

namespace Feature::UI
{
void RegisterComponentTypes()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<MainCanvas>(
        "MainCanvas", Field("uiCamera", &MainCanvas::SetUICamera),
        Field("backgroundParent", &MainCanvas::SetBackgroundParent),
        Field("mainParent", &MainCanvas::SetMainParent),
        Field("loadingParent", &MainCanvas::SetLoadingParent));
}
}  // namespace Feature::UI
