/*
 * Replaces the references a copied canvas took from its original; a new reference member needs its
 * own line here.
 */
#include "Feature.UI/MainCanvas.h"

#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

namespace Feature::UI
{
void MainCanvas::RemapReferences(const Engine::ObjectRemap& remap)
{
    _uiCamera = remap.Map(_uiCamera.Get());
    _backgroundParent = remap.Map(_backgroundParent.Get());
    _mainParent = remap.Map(_mainParent.Get());
    _loadingParent = remap.Map(_loadingParent.Get());
}
}  // namespace Feature::UI
