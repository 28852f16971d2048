#include "Feature.Core/Ecs/Systems/View/UnitViewApplyHpSystem.h"

#include <charconv>
#include <string>
#include <string_view>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
void UnitViewApplyHpSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _unitPool = &world.GetPool<Unit>();
    _viewablePool = &world.GetPool<Viewable>();
    _unitFilter = &world.Filter<Unit>().Inc<Viewable>().End();
}

void UnitViewApplyHpSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_unitFilter)
    {
        const Unit& unit = _unitPool->Get(entity);
        Engine::GameObject* object = _viewablePool->Get(entity).Object;
        if (object == nullptr)
        {
            continue;
        }

        if (Engine::Text* label = object->GetComponentInChildren<Engine::Text>())
        {
            char digits[16];
            const auto written = std::to_chars(digits, digits + sizeof digits, unit.Hp);
            const std::string_view hp(digits, static_cast<std::size_t>(written.ptr - digits));
            // Only a changed number is written: the label keeps its string and nothing is allocated.
            if (label->text() != hp)
            {
                label->SetText(std::string(hp));
            }
        }

        // The image clamps the fill, so a unit below 0 hit points shows an empty bar.
        FillBars(*object, static_cast<float>(unit.Hp) / static_cast<float>(unit.MaxHp));
    }
}

// Walks the tree itself instead of asking for a list of images, which would allocate for every unit and
// frame. Inactive objects are skipped, as component searches in children skip them.
void UnitViewApplyHpSystem::FillBars(const Engine::GameObject& object, float fill)
{
    if (!object.activeInHierarchy())
    {
        return;
    }
    for (const auto& component : object.components())
    {
        auto* image = dynamic_cast<Engine::Image*>(component.get());
        if (image != nullptr && !image->IsDestroyed() && image->CompareTag(HpBarTag))
        {
            image->SetFillAmount(fill);
        }
    }
    for (int i = 0, count = object.ChildCount(); i < count; ++i)
    {
        FillBars(*object.ChildObject(i), fill);
    }
}
}  // namespace Feature::Core
