#pragma once

namespace Feature::Core
{
/// Makes the game's screen and backpack components available to templates: "CoreGameScreen" and
/// "BackpackView".
void RegisterCoreGameComponentTypes();
}  // namespace Feature::Core
