#include "Feature.Main/GameTypes.h"

#include "Feature.Core/Level/LevelAssetTypes.h"
#include "Feature.Loading/LoadingComponentTypes.h"
#include "Feature.Main/ApplicationEntryPoint.h"
#include "Feature.MainMenu/UI/MainMenuComponentTypes.h"
#include "Feature.UI/UIComponentTypes.h"
#include "engine/Assets/ComponentRegistry.h"

namespace Feature::Implementations::Main
{
void RegisterGameTypes()
{
    Engine::ComponentRegistry::Register<ApplicationEntryPoint>("ApplicationEntryPoint");
    Feature::UI::RegisterComponentTypes();
    Feature::Loading::RegisterComponentTypes();
    Feature::MainMenu::UI::RegisterComponentTypes();
    Feature::Core::RegisterLevelAssetTypes();
}
}  // namespace Feature::Implementations::Main
