#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ISubsystem.h"
#include "engine/ObjectHandle.h"
#include "engine/ObjectRef.h"
#include "engine/Physics/BoxPairGrid.h"
#include "engine/Physics/ColliderShapes.h"
#include "engine/Physics/ContactPairIndex.h"
#include "engine/Physics/MovedProxySieve.h"
#include "engine/Physics/PlacedPolygon.h"
#include "engine/Physics/RaycastHit2D.h"
#include "engine/Vector2.h"

class b2Body;
class b2World;

namespace Engine
{
class Collider2D;
class Component;
class GameObject;
class IContactListener2D;
class Rigidbody2D;
class Runtime;

/// The 2D physics world. One is live at a time (Current()); the Runtime's fixed step drives it through
/// FixedStep, which in order
///  1. brings transforms moved by code into the bodies (a teleport) and rebuilds shapes whose scale,
///     settings or place on their body changed; only what changed is visited (bodies and colliders watch
///     their transforms, see Transform::Watcher),
///  2. finds the trigger contacts of the layer pairs kept out of Box2D (SetQueryOnlyTriggerLayers),
///  3. advances the world by one fixed step (8 velocity and 3 position iterations, sleeping allowed),
///  4. writes every awake body's position and rotation back into its transform (and a body's that fell
///     asleep in this step),
///  5. reports the contacts that began, went on and ended during the step to the listeners
///     (IContactListener2D), after the world has finished stepping.
/// Queries sync the transforms first too, so a transform set by code is seen by the next query.
/// Units: metres (world units), seconds, kilograms, degrees at the interface.
class Physics2D final : public ISubsystem
{
public:
    /// Layer mask with every layer.
    static constexpr int AllLayers = -1;
    static constexpr int LayerCount = 32;
    static constexpr float UnlimitedDistance = std::numeric_limits<float>::infinity();
    /// Ray casts are cut to this length (world units); the scene is far smaller.
    static constexpr float MaxCastDistance = 100000.0f;
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    /// A world with gravity (0, -9.81) that becomes Current() when none is. With a runtime it registers
    /// there for the fixed step (and leaves it when destroyed, so it must go before the runtime).
    explicit Physics2D(Runtime* runtime = nullptr);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// The live world. When there is none but a Runtime is live, a world is made for that Runtime and kept
    /// until it shuts down. nullptr without a Runtime (physics components then stay inert).
    static Physics2D* Current();

    /// World gravity, m/s^2; (0, -9.81) unless set.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    /// Whether colliders on layer a and layer b pass through each other (every pair collides by default).
    /// Throws std::out_of_range for a layer outside 0..31.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// Trigger contacts between a collider on layer a and one on layer b (either of them a trigger) are found
    /// by this layer's own pass over the colliders' boxes instead of by Box2D's contact manager: the same
    /// Enter, Stay and Exit calls at the same steps, without Box2D keeping a contact for each overlapping
    /// pair. Worth it where many triggers overlap many others at once (a volley through a crowd). Pairs of
    /// solid colliders stay Box2D's; IgnoreLayerCollision still holds. Off for every pair unless set; the
    /// "projectile-contacts" plain path (FastPaths) leaves every pair to Box2D. Throws std::out_of_range
    /// for a layer outside 0..31.
    static void SetQueryOnlyTriggerLayers(int layerA, int layerB, bool queryOnly = true);
    static bool GetQueryOnlyTriggerLayers(int layerA, int layerB);

    /// The first collider along the ray from origin in direction (any length) within distance, on a layer
    /// of layerMask. A zero direction asks instead which collider contains the origin point (distance is
    /// then not used). Colliders that already contain a moving ray's origin are not hit by it. Triggers
    /// count.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = UnlimitedDistance,
                                int layerMask = AllLayers);
    /// A collider whose shape contains the point, on a layer of layerMask, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    /// Half size of the box OverlapPoint searches the world's tree with, world units.
    static constexpr float PointSlop = 1e-4f;

    /// Brings transform changes into the world now (steps and queries do it themselves).
    static void SyncTransforms();

    void FixedStep(float fixedDeltaSeconds) override;

    /// One full step of the given length outside the frame loop (benchmarks, tools).
    void Step(float deltaSeconds);

    /// Bodies in the world, static ones of lone colliders included.
    int bodyCount() const;
    /// Bodies that are awake (dynamic and kinematic ones only).
    int awakeBodyCount() const;

    /// The Box2D world underneath, for benchmarks and tools that measure it alone. Stepping it directly skips
    /// the transform sync, the write-back and the contact reports.
    b2World& box2d() { return *_world; }

    /// Resting bodies fall asleep unless this is turned off (turning it off wakes every body).
    bool sleepingAllowed() const;
    void SetSleepingAllowed(bool allowed);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class ContactRecorder;
    class LayerFilter;

    /// How contact records name their colliders: one may be freed while its last contact's end waits to be
    /// delivered. A handle copies without counting a shared life marker up and down.
    using ColliderHandle = ObjectHandle<Collider2D>;

    enum class ContactPhase
    {
        Begin,
        End,
    };

    struct ContactEvent
    {
        ContactPhase phase;
        std::uint32_t idA;
        std::uint32_t idB;
        ColliderHandle a;
        ColliderHandle b;
        bool trigger;
        std::uint32_t order = 0;  // place in the delivery's list as recorded
    };

    struct ContactPair
    {
        std::uint64_t key = 0;
        ColliderHandle a;
        ColliderHandle b;
        int touching = 0;  // touching fixture pairs (one collider may have several fixtures)
        bool trigger = false;
        std::uint64_t enteredAt = 0;  // delivery that reported Enter
        static constexpr std::size_t NotListened = static_cast<std::size_t>(-1);
        std::size_t listenedIndex = NotListened;  // place in _listenedPairs
    };

    /// What a listened pair's Stays read, side by side. A pair still listed once a delivery has made its
    /// changes has both colliders in the world (leaving it, or its body, ends their contacts), so both are
    /// alive and on the bodies they had when the pair began.
    struct ListenedPair
    {
        std::uint32_t slot;  // in _pairs
        bool trigger;
        std::uint64_t enteredAt;
        Collider2D* a;
        Collider2D* b;
        const b2Body* bodyA;
        const b2Body* bodyB;
    };

    struct Notice
    {
        int kind;
        ColliderHandle a;
        ColliderHandle b;
        bool trigger;
    };

    /// A Stay to deliver. The colliders are held bare, as the pair had them; one that leaves the world while
    /// Stays are being delivered is held weakly from then on (HoldWeakly), since it may be freed before its
    /// turn.
    struct StayNotice
    {
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        bool toA;  // a has listeners (as read once this delivery)
        bool toB;
        int weakA = -1;  // in the delivery's weak list, or -1
        int weakB = -1;
    };
    struct StayDelivery
    {
        std::vector<StayNotice>* stays;
        std::size_t next;  // the first Stay not yet delivered
        std::vector<ObjectRef<Collider2D>>* weak;
        StayDelivery* outer;  // a delivery this one runs inside of (a callback that stepped), or nullptr
    };
    void DeliverStays(std::vector<StayNotice>& stays);
    /// Puts a delivery's events in the order of their pairs' keys, each pair's in the order recorded.
    void SortEvents(std::vector<ContactEvent>& events);
    /// A collider leaves the world: Stays still to come that name it stop relying on its memory.
    void HoldWeakly(const Collider2D& collider);

    using ListenerList = std::vector<std::pair<ObjectRef<Component>, IContactListener2D*>>;

    // Registration by the components.
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);

    // Bodies and colliders whose transforms (or settings) changed wait here for the next sync.
    void QueueBody(Rigidbody2D& body);
    void QueueCollider(Collider2D& collider);
    void MarkMassDirty(Rigidbody2D& body);

    /// beforeStep: continuous bodies take this step's share of their move (queries only note the move).
    void Sync(bool beforeStep = false);
    void SyncBody(b2Body& body, const Transform& transform, std::uint64_t version,
                  std::uint64_t& syncedVersion);
    void StartGlide(Rigidbody2D& body, bool beforeStep);
    void GlideShare(Rigidbody2D& body);
    void Glide();
    void RefreshCollider(Collider2D& collider);
    static std::uint64_t ChainVersion(const Collider2D& collider);
    void AttachCollider(Collider2D& collider, Rigidbody2D* owner);
    void DetachCollider(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void BuildFixtures(Collider2D& collider, b2Body& body, const ColliderShapes::Mapping& mapping);
    void ApplyMass(Rigidbody2D& body);
    /// Fixtures made (change > 0) or destroyed on a layer.
    void CountFixtures(int layer, bool sensor, int change);
    /// A bit for each layer that has solid (or sensor) fixtures.
    std::uint32_t PresentLayers(bool sensor) const;
    void WriteBack();
    void DeliverContacts();
    bool QueryOnly(int layerA, int layerB) const;
    void FindQueriedContacts();
    void GatherQueried();
    void ForgetQueriedPairs();
    void PlaceQueriedPairs();
    struct QueriedCollider;
    struct QueriedLayer;
    /// The collider's entry in this pass (found on first use), or NoQueriedEntry when it has no fixtures in
    /// the world.
    std::uint32_t QueriedEntry(Collider2D& collider);
    /// Fills the layer's list of entries and boxes, once a pass.
    QueriedLayer& GatheredLayer(int layer);
    /// Pairs layers a and b over a grid of all their boxes.
    void PairQueriedByGrid(int layerA, int layerB);
    /// Pairs layers a and b by looking the few colliders of one of them up in Box2D's tree.
    void PairQueriedByLookups(int layerA, int layerB, bool lookUpA);
    /// Notes the pair of the entries (the one on layer a first, as the pass pairs them) if it touches.
    void TryQueriedPair(std::uint32_t onA, std::uint32_t onB);
    /// Places an entry's polygon for the pass, the first time a touch test needs it.
    void Place(QueriedCollider& entry);
    bool QueriedTouch(QueriedCollider& a, QueriedCollider& b);
    /// Ends the queried contacts of a collider whose fixtures go (or whose body changes): Box2D ends its own
    /// contacts there and then, so the queried ones end at the same point of the delivery order.
    void EndQueriedPairs(const Collider2D& collider);
    void EndQueriedPairs(const Rigidbody2D& body);
    void RemovePair(std::uint32_t slot);
    void Dispatch(int kind, Collider2D& self, Collider2D& other, bool trigger);
    static bool HasListeners(const Collider2D& collider);
    static void RefreshListeners(const Collider2D& collider);
    Rigidbody2D* FindOwner(const Collider2D& collider) const;
    /// The Box2D body the collider's fixtures are on (its Rigidbody2D's or its own), or nullptr.
    static b2Body* BodyOf(const Collider2D& collider);
    void WakeAround(b2Body& body);

    Collider2D* PointQuery(Vector2 point, int layerMask);
    RaycastHit2D RayQuery(Vector2 origin, Vector2 direction, float distance, int layerMask);

    static Physics2D*& CurrentSlot();
    /// One bit per other layer, for each layer.
    using LayerMasks = std::array<std::uint32_t, LayerCount>;
    /// Sets (on) or clears the pair's bit in both layers' rows of the table and refilters their fixtures.
    static void SetLayerPair(LayerMasks Physics2D::*masks, int layerA, int layerB, bool on);
    /// The contact filter's rules from the collision table and the query-only pairs in force.
    void RefreshPairRules();
    /// Gives the sieve the fixtures of the asked layers (MovedProxySieve::PartnerSource).
    static void AddSievePartners(void* world, std::uint32_t solidLayers, std::uint32_t sensorLayers,
                                 MovedProxySieve& sieve);

    Runtime* _runtime = nullptr;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactRecorder> _recorder;
    std::unique_ptr<LayerFilter> _filter;
    LayerMasks _collisionMasks{};
    MovedProxySieve::PairRules _pairRules;  // what the contact filter accepts
    MovedProxySieve _sieve;
    std::array<int, LayerCount> _solidFixtures{};  // fixtures per layer, for the sieve
    std::array<int, LayerCount> _sensorFixtures{};
    // Dense, so that a step over a sleeping pile reads little more than Box2D's own bodies.
    struct BodySlot
    {
        Rigidbody2D* rigidbody;
        b2Body* body;
        bool wasAwake;  // at the last write-back
    };
    struct ColliderSlot
    {
        Collider2D* collider;
        const GameObject* gameObject;
        int layer;  // as the fixtures have it
    };
    std::vector<BodySlot> _bodies;
    std::vector<ColliderSlot> _colliders;
    std::vector<Rigidbody2D*> _queuedBodies;    // null where one left the world while queued
    std::vector<Collider2D*> _queuedColliders;  // likewise
    std::vector<Rigidbody2D*> _gliding;         // continuous bodies moving to their transform's pose
    std::vector<ContactEvent> _events;
    // Touching collider pairs, dense (a pair that ends is replaced by the last), found by key through
    // _pairIndex.
    std::vector<ContactPair> _pairs;
    ContactPairIndex _pairIndex;
    std::vector<ListenedPair> _listenedPairs;  // the pairs listened to since they began
    // Storage kept from one delivery to the next so that a steady frame allocates nothing. A delivery takes
    // a buffer by swapping it out and gives it back emptied; a delivery or callback nested inside it finds
    // the slot empty and works in a fresh one.
    std::vector<ContactEvent> _spareEvents;
    std::vector<ContactEvent> _eventsAside;  // SortEvents' working lists
    std::vector<ContactEvent> _eventsMerged;
    std::vector<Notice> _spareNotices;
    std::vector<StayNotice> _spareStays;
    std::vector<ObjectRef<Collider2D>> _spareWeak;
    StayDelivery* _stayDelivery = nullptr;  // the innermost delivery of Stays under way
    std::vector<ListenerList> _spareListeners;
    std::uint32_t _nextColliderId = 1;
    std::uint64_t _deliveries = 0;
    std::uint64_t _layersSeenAt = 0;  // GameObject::layerChanges() when the colliders' layers were last read
    // Numbers the contact deliveries of all worlds, so a listener cache is checked once per delivery.
    static inline std::uint64_t _deliveryStamp = 0;
    ColliderShapes _scratchShapes;
    bool _stepping = false;

    // Trigger contacts found outside Box2D (SetQueryOnlyTriggerLayers).
    struct QueriedPair
    {
        std::uint64_t key;
        Collider2D* a;  // the one with the smaller id
        Collider2D* b;
        bool ended;  // ended early by EndQueriedPairs; either side may be gone
    };
    static constexpr std::uint32_t NoQueriedEntry = static_cast<std::uint32_t>(-1);
    static constexpr int UnplacedPolygon = -2;
    struct QueriedCollider
    {
        Collider2D* collider;
        const b2Body* body;
        BoxPairGrid::Box box;  // around its fixtures, widened by the pairing's margin
        // In _queriedPolygons once placed (UnplacedPolygon until a touch test needs it); -1 when the collider
        // is not one polygon.
        int polygon;
        bool active;  // awake and not static: Box2D updates a contact only when a side is
        bool dynamic;
        bool sensor;
    };
    struct QueriedLayer
    {
        std::vector<Collider2D*> members;  // this pass's colliders on the layer, in the world's order
        bool gathered = false;             // entries and boxes filled
        std::vector<std::uint32_t> entries;
        std::vector<BoxPairGrid::Box> boxes;  // the entries' boxes, side by side for the grid
    };
    LayerMasks _queryOnlyMasks{};
    bool _queryOnlyOn = false;  // some pair is set and the plain path is not asked for
    std::array<QueriedLayer, LayerCount> _queriedLayers;
    std::vector<QueriedCollider> _queriedEntries;  // this pass's, made on first use
    std::uint64_t _gatherPasses = 0;
    std::vector<Collider2D*> _queriedLookedUp;  // what one lookup in the tree found
    std::uint64_t _queriedLookups = 0;
    std::vector<PlacedPolygon> _queriedPolygons;
    BoxPairGrid _queriedGrid;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _queriedCandidates;
    std::vector<QueriedPair> _queried;       // touching, by key
    std::vector<QueriedPair> _queriedFound;  // this pass's, then merged with _queried into _queriedNext
    std::vector<QueriedPair> _queriedNext;
    std::vector<std::uint32_t> _queriedByCollider;  // places in _queried, grouped by collider
    std::uint64_t _queriedPasses = 0;
};
}  // namespace Engine
