#pragma once

#include <cstdint>
#include <vector>

#include "ecs/ISystem.h"
#include "engine/ObjectHandle.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Feature::Core
{
struct Unit;
struct Viewable;

/// Shows every unit's hit points on its view: the first text label in the object writes Hp as a decimal
/// number (a negative value too), and every image tagged HpBarTag fills to Hp / MaxHp. A view is written
/// again only when the values it would be given changed.
class UnitViewApplyHpSystem final : public Ecs::ISystem
{
public:
    static constexpr const char* HpBarTag = "HpBar";

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    /// What a unit's view shows its hit points with, found in the view's tree the first time it is seen.
    struct ViewParts
    {
        std::uint64_t view = 0;  ///< identity of the handle to the view these were found in; 0: none yet
        Engine::Text* label = nullptr;
        std::vector<Engine::Image*> bars;
        /// What they were last given: nothing else writes them, so the same again would change nothing.
        bool shown = false;
        int shownHp = 0;
        std::uint32_t shownFill = 0;  ///< bits of the fill asked for
    };

    /// The parts of the entity's view, found again when the entity shows another object.
    ViewParts& PartsOf(int entity, const Engine::ObjectHandle<Engine::GameObject>& view,
                       Engine::GameObject& object);
    static void ShowHp(Engine::Text* label, int hp);
    /// Gathers every image tagged HpBarTag on `object` and its active children.
    static void FindBars(const Engine::GameObject& object, std::vector<Engine::Image*>& bars);

    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Filter* _unitFilter = nullptr;
    std::vector<ViewParts> _parts;  ///< by entity index
    std::vector<Engine::Image*> _searchedBars;
};
}  // namespace Feature::Core
