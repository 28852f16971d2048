#include "PackPreview/PackTypes.h"

#include "Feature.Core/Level/LevelAssetTypes.h"
#include "Feature.Loading/LoadingComponentTypes.h"
#include "Feature.MainMenu/UI/MainMenuComponentTypes.h"
#include "Feature.UI/UIComponentTypes.h"

namespace Tools
{
void PackTypes::Register()
{
    Feature::UI::RegisterComponentTypes();
    Feature::Loading::RegisterComponentTypes();
    Feature::MainMenu::UI::RegisterComponentTypes();
    Feature::Core::RegisterLevelAssetTypes();
}
}  // namespace Tools
