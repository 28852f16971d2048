#pragma once

namespace Feature::UI
{
/// Makes MainCanvas available to templates ("MainCanvas" with "uiCamera", "backgroundParent", "mainParent",
/// "loadingParent" as references inside the template).
void RegisterComponentTypes();
}  // namespace Feature::UI
