#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "Feature.Core/Ecs/Enums/ItemType.h"
#include "Feature.Core/Ecs/Helpers/MaxItemLevel.h"
#include "engine/Physics/Bounds2D.h"
#include "engine/Physics/PointQueryArea.h"
#include "engine/Vector2.h"

namespace Ecs
{
class World;
}  // namespace Ecs
namespace Engine
{
class Camera;
class Collider2D;
class GameObject;
}  // namespace Engine

namespace App
{
/// Plays the game the way a person would, through touches only: it accepts the legal terms, drags an item
/// onto an identical one below the top level whenever there is such a pair, throws an item out when the
/// pile nears the limit line, and after the end of a game taps for a new one. It reads the world and the
/// scene to decide, and moves one finger at a pace a hand could follow.
class AutoPlayer
{
public:
    /// Item levels that can still be merged.
    static constexpr int MaxLevel = Feature::Core::MaxItemLevel;
    /// World units below the limit line at which the pile counts as near it.
    static constexpr float LimitMargin = 0.6f;
    /// An item that moved less than this (world units) since the last simulation frame lies still...
    static constexpr float StillDistance = 0.01f;
    /// ...and after this many frames of lying still it is at rest in the pile.
    static constexpr int StillFrames = 12;
    /// Frames a drag takes from the press to the release.
    static constexpr int DragFrames = 8;
    /// Frames the finger rests after a release before the next press.
    static constexpr int RestFrames = 6;
    /// Screen pixels past the backpack's outline where a throw lets go.
    static constexpr float FingerMargin = 12.0f;
    /// Frames between two looks for a popup to answer.
    static constexpr int PopupGlanceFrames = 15;
    /// Seconds after the end of a game before the tap for a new one (the game waits one second).
    static constexpr float RestartDelay = 1.5f;

    /// limitLine: world y of the backpack's limit line, NaN when unknown (then it never throws).
    explicit AutoPlayer(float limitLine = NAN) : _limitLine(limitLine) {}

    /// Every engine frame, before it runs: taps the accept button of an open legal-terms popup.
    void BeforeFrame();
    /// After each simulation frame's view systems: the next move of the finger in the game.
    void AfterSimulation(Ecs::World& world, const Engine::Camera* camera);

    std::int64_t merges() const { return _merges; }
    std::int64_t throws() const { return _throws; }
    std::int64_t restarts() const { return _restarts; }

    /// Where an item was last seen and for how many simulation frames it has lain there.
    struct Stillness
    {
        Engine::Vector2 position;
        int frames = 0;
        bool seen = false;
        bool tracked = false;  // seen in the last look (else the rest are the defaults)
    };

    /// The collider of an entity's view that a touch finds, as last searched for: good while the view
    /// object is the same and nothing in its tree has changed since (GameObject::treeChanges).
    struct ViewCollider
    {
        const Engine::GameObject* object = nullptr;
        std::uint64_t searchedAt = 0;
        const Engine::Collider2D* collider = nullptr;
    };

    /// An item the finger can take: its collider is the one a press at its centre finds.
    struct Candidate
    {
        int entity = -1;
        Feature::Core::ItemType type = Feature::Core::ItemType::Nothing;
        int level = 0;
        /// Where a press takes the item, world units.
        Engine::Vector2 grip;
        bool overLimit = false;
        /// Simulation frames the item has lain where it is.
        int stillFrames = 0;
    };

private:
    /// An item a press may take, as first seen in a look: its collider and that collider's box.
    struct Touchable
    {
        int entity = -1;
        const Engine::Collider2D* collider = nullptr;
        Engine::Bounds2D bounds;
    };

    enum class Finger
    {
        Up,
        /// Down on a popup's button; lifted in the next frame.
        Tapping,
        /// Down after the end of a game; lifted in the next frame.
        Restarting,
        Dragging,
    };

    /// The grip found for an entity's item in a look, and what it was found from: it holds for the next
    /// look while that look's area found the same shapes as the last (PointQueryArea::sameAsLastGathering)
    /// and the item's collider and box are the same.
    struct KnownGrip
    {
        const Engine::Collider2D* collider = nullptr;
        Engine::Bounds2D bounds;
        std::uint64_t gathering = 0;  // of the area, when every point was answered from it; 0: none
        std::optional<Engine::Vector2> grip;
    };

    /// The items a press can take now, by entity; notes how long each has lain still.
    const std::vector<Candidate>& LookAtItems(Ecs::World& world);
    const Engine::Collider2D* TouchableCollider(int entity, const Engine::GameObject* object);
    std::optional<Engine::Vector2> GripPoint(const Engine::Collider2D& collider,
                                             const Engine::Bounds2D& bounds, bool fromArea,
                                             bool* fromAreaAlone = nullptr) const;
    /// GripPoint from the area, or the grip of the last look when it still holds.
    std::optional<Engine::Vector2> AreaGrip(const Touchable& touchable);
    bool StartMove(Ecs::World& world, const Engine::Camera& camera);
    void ContinueDrag(Ecs::World& world, const Engine::Camera& camera);
    void Press(Engine::Vector2 screen);
    void MoveTo(Engine::Vector2 screen);
    void Release(Engine::Vector2 screen);

    float _limitLine;
    // By entity; kept from look to look, as is the storage of the candidates.
    std::vector<Stillness> _still;
    std::vector<ViewCollider> _viewColliders;
    std::vector<KnownGrip> _grips;
    std::vector<int> _itemEntities;
    std::vector<int> _tracked;  // the entities seen in the last look
    std::vector<Touchable> _touchable;
    Engine::PointQueryArea _area;
    std::vector<Candidate> _candidates;
    std::vector<Candidate> _resting;
    Finger _finger = Finger::Up;
    int _rest = 0;
    int _popupGlance = 0;
    /// The drag: the item pressed, the item to drop it on (-1 for a throw) and where a throw lets go
    /// (screen pixels).
    int _source = -1;
    int _destination = -1;
    Engine::Vector2 _throwTarget;
    Engine::Vector2 _pressedAt;
    Engine::Vector2 _fingerAt;
    int _dragFrame = 0;
    std::int64_t _merges = 0;
    std::int64_t _throws = 0;
    std::int64_t _restarts = 0;
};
}  // namespace App
