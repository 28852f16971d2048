#pragma once

namespace Feature::Loading
{
/// Makes LoadingScreen available to templates ("LoadingScreen" with "canvasGroup" and "canvas" references
/// inside the template and the fade durations "showTime", "hideTime" in seconds).
void RegisterComponentTypes();
}  // namespace Feature::Loading
