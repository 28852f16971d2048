#pragma once

namespace Feature::Core
{
/// Makes configuration entries of type "GameplayConfig" load as GameplayConfigScriptable.
void RegisterLevelAssetTypes();
}  // namespace Feature::Core
