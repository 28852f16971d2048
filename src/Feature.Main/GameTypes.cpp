/*
 * Gathers the features' type registrations in one call and applies the game-wide sorting layers
 * and projectile physics. CreateStartScene runs it and then creates the entry object, whose Start
 * runs it again, so each step added here has to tolerate being repeated.
 */
#include "Feature.Main/GameTypes.h"

#include "Feature.Core/Ecs/Systems/View/ProjectileViewSystem.h"
#include "Feature.Core/Level/LevelAssetTypes.h"
#include "Feature.Core/UI/CoreGameComponentTypes.h"
#include "Feature.Core/Views/EffectView.h"
#include "Feature.Core/Views/ProjectileView.h"
#include "Feature.Core/Views/UnitAttack.h"
#include "Feature.Core/Views/UnitDamaged.h"
#include "Feature.Loading/LoadingComponentTypes.h"
#include "Feature.Main.UserConsent/UserConsentComponentTypes.h"
#include "Feature.Main/ApplicationEntryPoint.h"
#include "Feature.Main/GameSortingLayers.h"
#include "Feature.MainMenu/UI/MainMenuComponentTypes.h"
#include "Feature.UI/UIComponentTypes.h"
#include "SafeAreaModule/SafeAreaComponentTypes.h"
#include "engine/Assets/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/SortingLayer.h"

namespace Feature::Implementations::Main
{
void RegisterGameTypes()
{
    // Registering the entry component too lets a template carry it, as an alternative to
    // CreateStartScene.
    Engine::ComponentRegistry::Register<ApplicationEntryPoint>("ApplicationEntryPoint");
    Feature::UI::RegisterComponentTypes();
    Feature::Loading::RegisterComponentTypes();
    Feature::MainMenu::UI::RegisterComponentTypes();
    Feature::Core::RegisterLevelAssetTypes();
    Feature::Core::RegisterCoreGameComponentTypes();
    Feature::Core::EffectView::Register();
    Feature::Core::ProjectileView::Register();
    Feature::Core::UnitAttack::Register();
    Feature::Core::UnitDamaged::Register();
    Orvane::SafeArea::RegisterComponentTypes();
    Feature::Main::UserConsent::RegisterComponentTypes();
    Engine::SortingLayer::SetLayers(GameSortingLayers());
    // Projectiles only ever hit units; hundreds of them in flight must not find pairs among themselves.
    constexpr int projectiles = Feature::Core::ProjectileViewSystem::ProjectileLayer;
    // The layer is paired with itself, so this call concerns only projectile against projectile,
    // not projectiles against units.
    Engine::Physics2D::IgnoreLayerCollision(projectiles, projectiles);
    Feature::Core::ProjectileViewSystem::FindProjectileContactsByQuery();
}

Engine::GameObject* CreateStartScene()
{
    // Registering before the entry component starts means that templates loaded in between can
    // already name the game's types.
    RegisterGameTypes();
    Engine::GameObject* entry = Engine::GameObject::Create("ApplicationEntryPoint");
    // Start does not run inside this call, so the caller can still fill
    // scriptableContextProcessors on the returned object before BuildContext reads them.
    entry->AddComponent<ApplicationEntryPoint>();
    return entry;
}
}  // namespace Feature::Implementations::Main
