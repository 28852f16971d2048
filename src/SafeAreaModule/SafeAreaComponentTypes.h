#pragma once

namespace Orvane::SafeArea
{
/// Makes "SafeAreaContainer" (with its per-side settings "hasLeftSafeArea", "minLeftMargin",
/// "addLeftMargin", and the same for Right, Bottom and Top) and "CanvasChangeDetector" available to
/// templates.
void RegisterComponentTypes();
}  // namespace Orvane::SafeArea
