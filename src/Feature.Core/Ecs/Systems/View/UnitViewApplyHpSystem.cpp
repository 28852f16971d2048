#include "Feature.Core/Ecs/Systems/View/UnitViewApplyHpSystem.h"

#include <charconv>
#include <string>
#include <string_view>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/FastPaths.h"
#include "engine/FloatBits.h"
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
    const bool cached = Engine::FastPaths::On(Engine::FastPaths::Path::UnitViewParts);
    const bool keep = cached && Engine::FastPaths::On(Engine::FastPaths::Path::ViewWrites);
    for (const int entity : *_unitFilter)
    {
        const Unit& unit = _unitPool->Get(entity);
        const Engine::ObjectHandle<Engine::GameObject>& view = _viewablePool->Get(entity).Object;
        // The image clamps the fill, so a unit below 0 hit points shows an empty bar.
        const float fill = static_cast<float>(unit.Hp) / static_cast<float>(unit.MaxHp);
        const std::uint32_t fillBits = Engine::FloatBits(fill);
        // Decided before the view is looked up: a view that is gone is not written either.
        const auto index = static_cast<std::size_t>(entity);
        if (keep && index < _parts.size() && _parts[index].view == view.identity() && _parts[index].shown &&
            _parts[index].shownHp == unit.Hp && _parts[index].shownFill == fillBits)
        {
            continue;
        }
        Engine::GameObject* object = view;
        if (object == nullptr)
        {
            continue;
        }
        if (cached)
        {
            ViewParts& parts = PartsOf(entity, view, *object);
            ShowHp(parts.label, unit.Hp);
            for (Engine::Image* bar : parts.bars)
            {
                bar->SetFillAmount(fill);
            }
            parts.shown = true;
            parts.shownHp = unit.Hp;
            parts.shownFill = fillBits;
        }
        else
        {
            // The plain way: both searched for in the view's tree in every frame.
            ShowHp(object->GetComponentInChildren<Engine::Text>(), unit.Hp);
            _searchedBars.clear();
            FindBars(*object, _searchedBars);
            for (Engine::Image* bar : _searchedBars)
            {
                bar->SetFillAmount(fill);
            }
        }
    }
}

// A unit's view is made from a template and keeps its label and bars for life, so they are looked for once
// per view object rather than in every frame.
UnitViewApplyHpSystem::ViewParts& UnitViewApplyHpSystem::PartsOf(
    int entity, const Engine::ObjectHandle<Engine::GameObject>& view, Engine::GameObject& object)
{
    const auto index = static_cast<std::size_t>(entity);
    if (index >= _parts.size())
    {
        _parts.resize(index + 1);
    }
    ViewParts& parts = _parts[index];
    if (parts.view != view.identity())
    {
        parts.view = view.identity();
        parts.label = object.GetComponentInChildren<Engine::Text>();
        parts.bars.clear();
        FindBars(object, parts.bars);
        parts.shown = false;
    }
    return parts;
}

void UnitViewApplyHpSystem::ShowHp(Engine::Text* label, int hp)
{
    if (label == nullptr)
    {
        return;
    }
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, hp);
    const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
    // Only a changed number is written: the label keeps its string and nothing is allocated.
    if (label->text() != text)
    {
        label->SetText(std::string(text));
    }
}

// Walks the tree itself instead of asking for a list of images, which would allocate for every unit and
// frame. Inactive objects are skipped, as component searches in children skip them.
void UnitViewApplyHpSystem::FindBars(const Engine::GameObject& object, std::vector<Engine::Image*>& bars)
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
            bars.push_back(image);
        }
    }
    for (int i = 0, count = object.ChildCount(); i < count; ++i)
    {
        FindBars(*object.ChildObject(i), bars);
    }
}
}  // namespace Feature::Core
