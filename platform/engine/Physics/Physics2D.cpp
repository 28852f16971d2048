#include "engine/Physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FastPaths.h"
#include "engine/FloatBits.h"
#include "engine/GameObject.h"
#include "engine/GamePause.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/IContactListener2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
constexpr float Pi = 3.14159265358979323846f;
constexpr float DegreesToRadians = Pi / 180.0f;
constexpr float RadiansToDegrees = 180.0f / Pi;
constexpr std::size_t NotQueued = static_cast<std::size_t>(-1);
// A transform-derived shape placement that moved less than this (world units) keeps its fixtures.
constexpr float MappingTolerance = 1e-5f;
// Boxes of queried colliders are widened by this much (world units) before they are paired, so the pairing
// never drops a pair Box2D's overlap test (which allows a few float epsilons) would call touching.
constexpr float QueriedBoxMargin = 1e-3f;
// A layer of queried colliders is looked up in Box2D's tree, not paired over a grid, when the other layer of
// the pair has more than this many times as many.
constexpr std::size_t LookupShare = 4;
// A point this deep (world units) inside a polygon is inside it beyond any rounding of Box2D's overlap test.
constexpr float SurelyInsideDepth = 1e-4f;

enum ContactKind
{
    Enter = 0,
    Stay = 1,
    Exit = 2,
};

Collider2D* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool Finite(float v)
{
    return std::isfinite(v);
}

// The live Runtime's worlds: the current one, and the one made on demand when nobody made one on purpose.
struct OwnedWorld
{
    Physics2D* current = nullptr;
    std::unique_ptr<Physics2D> world;
    bool orphaned = false;  // its Runtime shut down
};

OwnedWorld& Owned()
{
    return Runtime::Owned<OwnedWorld>();
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b)
{
    return a < b ? (static_cast<std::uint64_t>(a) << 32) | b : (static_cast<std::uint64_t>(b) << 32) | a;
}

bool Close(const ColliderShapes::Mapping& l, const ColliderShapes::Mapping& r)
{
    return std::fabs(l.a - r.a) <= MappingTolerance && std::fabs(l.b - r.b) <= MappingTolerance &&
           std::fabs(l.c - r.c) <= MappingTolerance && std::fabs(l.d - r.d) <= MappingTolerance &&
           std::fabs(l.tx - r.tx) <= MappingTolerance && std::fabs(l.ty - r.ty) <= MappingTolerance;
}

// A point on the shape: a polygon's centroid, a circle's centre; false for other shapes.
bool InnerPoint(const b2Shape& shape, const b2Transform& transform, b2Vec2& point)
{
    if (shape.GetType() == b2Shape::e_polygon)
        point = b2Mul(transform, static_cast<const b2PolygonShape&>(shape).m_centroid);
    else if (shape.GetType() == b2Shape::e_circle)
        point = b2Mul(transform, static_cast<const b2CircleShape&>(shape).m_p);
    else
        return false;
    return true;
}

// True when the world point lies deep inside a polygon shape.
bool SurelyInside(const b2Shape& shape, const b2Transform& transform, b2Vec2 point)
{
    if (shape.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    const b2Vec2 local = b2MulT(transform, point);
    for (int i = 0; i < polygon.m_count; ++i)
        if (b2Dot(polygon.m_normals[i], local - polygon.m_vertices[i]) > -SurelyInsideDepth) return false;
    return true;
}

// Whether two shapes touch as Box2D's sensor contacts decide it. A point deep inside a polygon overlaps it
// beyond doubt, which spares the distance test for much of a crossing.
bool Touching(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
              const b2Transform& xfB)
{
    b2Vec2 point;
    if (InnerPoint(b, xfB, point) && SurelyInside(a, xfA, point)) return true;
    if (InnerPoint(a, xfA, point) && SurelyInside(b, xfB, point)) return true;
    return b2TestOverlap(&a, childA, &b, childB, xfA, xfB);
}

// Sorts pairs by their key (two collider ids side by side), digit by digit from the least significant: a
// volley through a crowd touches thousands of pairs a step, and a comparison sort spent most of its time
// moving them. Ids above largestId do not occur.
template <class Pair>
void SortByKey(std::vector<Pair>& pairs, std::vector<Pair>& scratch, std::uint32_t largestId)
{
    constexpr int DigitBits = 11;
    constexpr std::uint64_t DigitMask = (std::uint64_t{1} << DigitBits) - 1;
    const int idBits = std::bit_width(largestId);
    if (pairs.size() < 64 || idBits > 2 * DigitBits)
    {
        std::sort(pairs.begin(), pairs.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
        return;
    }
    const int digits = (idBits + DigitBits - 1) / DigitBits;  // per id
    scratch.resize(pairs.size());
    std::array<std::uint32_t, std::size_t{1} << DigitBits> starts;
    for (int half = 0; half < 2; ++half)
        for (int digit = 0; digit < digits; ++digit)
        {
            const int shift = 32 * half + DigitBits * digit;
            starts.fill(0);
            for (const Pair& pair : pairs) ++starts[(pair.key >> shift) & DigitMask];
            std::uint32_t next = 0;
            for (std::uint32_t& start : starts) next += std::exchange(start, next);
            for (const Pair& pair : pairs) scratch[starts[(pair.key >> shift) & DigitMask]++] = pair;
            pairs.swap(scratch);
        }
}

void CheckLayer(int layer)
{
    if (layer < 0 || layer >= Physics2D::LayerCount)
        throw std::out_of_range("Physics2D: layer " + std::to_string(layer) + " is outside 0..31");
}
}  // namespace

// Box2D reports contacts from inside its step; they are only written down here and handled after the step.
class Physics2D::ContactRecorder final : public b2ContactListener
{
public:
    explicit ContactRecorder(Physics2D& world) : _world(world) {}

    void BeginContact(b2Contact* contact) override { Record(ContactPhase::Begin, contact); }
    void EndContact(b2Contact* contact) override { Record(ContactPhase::End, contact); }

private:
    void Record(ContactPhase phase, b2Contact* contact)
    {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // Which fixture Box2D calls A depends on its broad phase; the older collider comes first.
        if (b->_id < a->_id) std::swap(a, b);
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        _world._events.push_back({phase, a->_id, b->_id, ColliderHandle(a), ColliderHandle(b), trigger});
    }

    Physics2D& _world;
};

// The layer collision matrix; 32 layers do not fit Box2D's 16 category bits, so pairs are decided here, with
// a fixture's category bits holding its layer. Trigger pairs of query-only layers are refused too: the world
// finds those itself.
class Physics2D::LayerFilter final : public b2ContactFilter
{
public:
    explicit LayerFilter(const Physics2D& world) : _world(world) {}

    // Asked for every pair of overlapping proxies Box2D finds: the layers are read from the fixtures
    // themselves (their category bits), which the pairing has at hand already.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override
    {
        return _world._pairRules.Accepts(MovedProxySieve::LayerOf(*fixtureA), fixtureA->IsSensor(),
                                         MovedProxySieve::LayerOf(*fixtureB), fixtureB->IsSensor());
    }

private:
    const Physics2D& _world;
};

Physics2D*& Physics2D::CurrentSlot()
{
    return Owned().current;
}

Physics2D::Physics2D(Runtime* runtime)
    : _runtime(runtime),
      _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      _recorder(std::make_unique<ContactRecorder>(*this)),
      _filter(std::make_unique<LayerFilter>(*this))
{
    _collisionMasks.fill(~0u);
    RefreshPairRules();
    _world->SetAllowSleeping(true);
    _world->SetContactListener(_recorder.get());
    _world->SetContactFilter(_filter.get());

    // A world made on purpose replaces one made on demand.
    OwnedWorld& owned = Owned();
    if (CurrentSlot() != nullptr && CurrentSlot() == owned.world.get()) owned.world.reset();
    if (CurrentSlot() == nullptr) CurrentSlot() = this;
    if (_runtime != nullptr) _runtime->AddSubsystem(this, SubsystemOrder::Physics);
}

Physics2D::~Physics2D()
{
    if (_runtime != nullptr) _runtime->RemoveSubsystem(this);
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
    // Components outlive the world here: leave them inert, without pointers into it.
    for (const BodySlot& slot : _bodies)
    {
        Rigidbody2D* body = slot.rigidbody;
        body->_transform->RemoveWatcher(*body);
        body->_queuedAt = NotQueued;
        body->_body = nullptr;
        body->_world = nullptr;
        body->_colliders.clear();
    }
    for (const ColliderSlot& slot : _colliders)
    {
        Collider2D* collider = slot.collider;
        collider->_transform->RemoveWatcher(*collider);
        collider->_queuedAt = NotQueued;
        collider->_world = nullptr;
        collider->_fixtures.clear();
        collider->_ownBody = nullptr;
        collider->_rigidbody = nullptr;
    }
    _world->SetContactListener(nullptr);
    _world.reset();
}

Physics2D* Physics2D::Current()
{
    Runtime* runtime = Runtime::Current();
    OwnedWorld& owned = Owned();
    Physics2D* current = CurrentSlot();
    if (current != nullptr && current == owned.world.get() &&
        (owned.orphaned || current->_runtime != runtime))
    {
        owned.world.reset();
        current = nullptr;
    }
    if (current != nullptr || runtime == nullptr) return current;

    owned.world = std::make_unique<Physics2D>(runtime);
    owned.orphaned = false;
    Physics2D* made = owned.world.get();
    Application::quitting.Add(
        [made]
        {
            // The Runtime is going: stop stepping with it; the world itself goes on the next Current() call,
            // after the scene's bodies have left it.
            OwnedWorld& o = Owned();
            if (o.world.get() != made) return;
            if (made->_runtime != nullptr) made->_runtime->RemoveSubsystem(made);
            made->_runtime = nullptr;
            o.orphaned = true;
        });
    return made;
}

Vector2 Physics2D::gravity()
{
    Physics2D* world = Current();
    if (world == nullptr) return {0.0f, -9.81f};
    const b2Vec2 g = world->_world->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 gravity)
{
    if (Physics2D* world = Current()) world->_world->SetGravity(b2Vec2(gravity.x, gravity.y));
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    // Existing contacts of those layers are checked again at the next step.
    SetLayerPair(&Physics2D::_collisionMasks, layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB)
{
    CheckLayer(layerA);
    CheckLayer(layerB);
    Physics2D* world = Current();
    return world != nullptr && ((world->_collisionMasks[layerA] >> layerB) & 1u) == 0;
}

void Physics2D::SetQueryOnlyTriggerLayers(int layerA, int layerB, bool queryOnly)
{
    // Box2D lets go of (or takes back) its contacts of those layers at the next step; this world takes
    // them up (or drops them) at the same step.
    SetLayerPair(&Physics2D::_queryOnlyMasks, layerA, layerB, queryOnly);
}

void Physics2D::SetLayerPair(LayerMasks Physics2D::*masks, int layerA, int layerB, bool on)
{
    CheckLayer(layerA);
    CheckLayer(layerB);
    Physics2D* world = Current();
    if (world == nullptr) return;
    LayerMasks& mask = world->*masks;
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    if (on)
    {
        mask[layerA] |= bitB;
        mask[layerB] |= bitA;
    }
    else
    {
        mask[layerA] &= ~bitB;
        mask[layerB] &= ~bitA;
    }
    // Box2D's filter reads both tables, so the fixtures of those layers are filtered again.
    world->RefreshPairRules();
    for (const ColliderSlot& slot : world->_colliders)
        if (slot.layer == layerA || slot.layer == layerB)
            for (b2Fixture* fixture : slot.collider->_fixtures) fixture->Refilter();
}

void Physics2D::RefreshPairRules()
{
    for (int layer = 0; layer < LayerCount; ++layer)
    {
        const std::uint32_t collides = _collisionMasks[layer];
        _pairRules.solid[layer] = collides;
        _pairRules.sensed[layer] = _queryOnlyOn ? collides & ~_queryOnlyMasks[layer] : collides;
    }
}

bool Physics2D::GetQueryOnlyTriggerLayers(int layerA, int layerB)
{
    CheckLayer(layerA);
    CheckLayer(layerB);
    Physics2D* world = Current();
    return world != nullptr && ((world->_queryOnlyMasks[layerA] >> layerB) & 1u) != 0;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask)
{
    Physics2D* world = Current();
    return world != nullptr ? world->RayQuery(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask)
{
    Physics2D* world = Current();
    return world != nullptr ? world->PointQuery(point, layerMask) : nullptr;
}

void Physics2D::SyncTransforms()
{
    if (Physics2D* world = Current()) world->Sync();
}

void Physics2D::FixedStep(float fixedDeltaSeconds)
{
    // Bodies keep their places and speeds through a pause and go on from there.
    if (GamePause::IsPaused()) return;
    Step(fixedDeltaSeconds);
}

void Physics2D::Step(float deltaSeconds)
{
    if (_stepping) return;
    Sync(true);
    // Box2D updates its contacts at the start of its step, with the bodies where the sync put them: the
    // queried ones are found with the bodies in the same places.
    FindQueriedContacts();
    // Box2D's step would begin by pairing the proxies that moved; done here, the lookups of those that can
    // pair with nothing the filter accepts are left out, and the step finds nothing left to pair.
    if (FastPaths::On(FastPaths::Path::PairSieve) && MovedProxySieve::PairsAtStepStart(*_world))
        _sieve.PairMovedProxies(*_world, _pairRules, PresentLayers(false), PresentLayers(true),
                                &Physics2D::AddSievePartners, this);
    _stepping = true;
    _world->Step(deltaSeconds > 0.0f ? deltaSeconds : 0.0f, VelocityIterations, PositionIterations);
    _stepping = false;
    WriteBack();
    DeliverContacts();
}

int Physics2D::bodyCount() const
{
    return _world->GetBodyCount();
}

bool Physics2D::sleepingAllowed() const
{
    return _world->GetAllowSleeping();
}

void Physics2D::SetSleepingAllowed(bool allowed)
{
    _world->SetAllowSleeping(allowed);
}

int Physics2D::awakeBodyCount() const
{
    int awake = 0;
    for (const b2Body* body = _world->GetBodyList(); body != nullptr; body = body->GetNext())
        if (body->GetType() != b2_staticBody && body->IsAwake() && body->IsEnabled()) ++awake;
    return awake;
}

// ---- registration -------------------------------------------------------------------------------------

void Physics2D::Register(Rigidbody2D& body)
{
    Transform* transform = body.transform();
    body._transform = transform;
    const Vector3 position = transform->position();
    const float degrees = transform->rotation();

    b2BodyDef def;
    def.type = body._bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : body._bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                              : b2_staticBody;
    if (Finite(position.x) && Finite(position.y)) def.position.Set(position.x, position.y);
    if (Finite(degrees)) def.angle = degrees * DegreesToRadians;
    def.linearVelocity.Set(body._velocity.x, body._velocity.y);
    def.angularVelocity = body._angularVelocityRadians;
    def.linearDamping = body._drag;
    def.angularDamping = body._angularDrag;
    def.gravityScale = body._gravityScale;
    def.fixedRotation = body._freezeRotation;
    def.enabled = body._simulated;
    def.bullet = body._continuous;

    body._body = _world->CreateBody(&def);
    body._world = this;
    body._worldIndex = _bodies.size();
    body._syncedVersion = transform->worldVersion();
    body._massDirty = true;
    _bodies.push_back({&body, body._body, false});
    transform->AddWatcher(body);
    ApplyMass(body);

    // Colliders below now belong to this body (or still to a nearer one: they find out at the next sync).
    for (Collider2D* collider : body.gameObject()->GetComponentsInChildren<Collider2D>(true))
        if (collider->_world == this)
        {
            collider->_ownerDirty = true;
            QueueCollider(*collider);
        }
}

void Physics2D::Unregister(Rigidbody2D& body)
{
    if (body._body == nullptr) return;
    const b2Vec2 v = body._body->GetLinearVelocity();
    body._velocity = {v.x, v.y};
    body._angularVelocityRadians = body._body->GetAngularVelocity();

    // Nothing below changes the list: it is cleared once all have left.
    for (Collider2D* collider : body._colliders)
    {
        DestroyFixtures(*collider);
        collider->_rigidbody = nullptr;
        collider->_ownerDirty = true;
        collider->_shapeDirty = true;
        QueueCollider(*collider);
    }
    body._colliders.clear();
    if (body._gliding)
    {
        _gliding.erase(std::find(_gliding.begin(), _gliding.end(), &body));
        body._gliding = false;
    }
    _world->DestroyBody(body._body);
    body._body = nullptr;
    body._world = nullptr;
    body._transform->RemoveWatcher(body);
    if (body._queuedAt != NotQueued)
    {
        _queuedBodies[body._queuedAt] = nullptr;
        body._queuedAt = NotQueued;
    }

    const BodySlot last = _bodies.back();
    _bodies[body._worldIndex] = last;
    last.rigidbody->_worldIndex = body._worldIndex;
    _bodies.pop_back();
}

void Physics2D::Register(Collider2D& collider)
{
    collider._world = this;
    collider._transform = collider.transform();
    collider._id = _nextColliderId++;
    collider._worldIndex = _colliders.size();
    collider._ownerDirty = true;
    collider._shapeDirty = true;
    collider._layer = collider.gameObject()->layer();
    _colliders.push_back({&collider, collider.gameObject(), collider._layer});
    collider._transform->AddWatcher(collider);
    QueueCollider(collider);
}

void Physics2D::Unregister(Collider2D& collider)
{
    if (_stayDelivery != nullptr) HoldWeakly(collider);
    DetachCollider(collider);
    collider._transform->RemoveWatcher(collider);
    if (collider._queuedAt != NotQueued)
    {
        _queuedColliders[collider._queuedAt] = nullptr;
        collider._queuedAt = NotQueued;
    }
    const ColliderSlot last = _colliders.back();
    _colliders[collider._worldIndex] = last;
    last.collider->_worldIndex = collider._worldIndex;
    _colliders.pop_back();
    collider._world = nullptr;
}

void Physics2D::QueueBody(Rigidbody2D& body)
{
    if (body._queuedAt != NotQueued) return;
    body._queuedAt = _queuedBodies.size();
    _queuedBodies.push_back(&body);
}

void Physics2D::QueueCollider(Collider2D& collider)
{
    if (collider._queuedAt != NotQueued) return;
    collider._queuedAt = _queuedColliders.size();
    _queuedColliders.push_back(&collider);
}

void Physics2D::MarkMassDirty(Rigidbody2D& body)
{
    body._massDirty = true;
    QueueBody(body);
}

// ---- transforms into bodies ---------------------------------------------------------------------------

void Physics2D::Sync(bool beforeStep)
{
    if (_stepping) return;
    Transform::DeliverChanges();
    if (beforeStep && !_gliding.empty()) Glide();
    if (!_queuedBodies.empty() || !_queuedColliders.empty())
    {
        for (Rigidbody2D* body : _queuedBodies)
        {
            if (body == nullptr) continue;
            if (body->_continuous)
                StartGlide(*body, beforeStep);
            else
                SyncBody(*body->_body, *body->_transform, body->_transform->worldVersion(),
                         body->_syncedVersion);
        }
        // Refreshing a collider may queue more bodies (a changed mass) but never another collider.
        for (Collider2D* collider : _queuedColliders)
        {
            if (collider == nullptr) continue;
            collider->_queuedAt = NotQueued;
            RefreshCollider(*collider);
        }
        _queuedColliders.clear();
        for (std::size_t i = 0; i < _queuedBodies.size(); ++i)
        {
            Rigidbody2D* body = _queuedBodies[i];
            if (body == nullptr) continue;
            body->_queuedAt = NotQueued;
            if (body->_massDirty) ApplyMass(*body);
        }
        _queuedBodies.clear();
    }
    if (beforeStep && !_gliding.empty())
        _gliding.erase(
            std::remove_if(_gliding.begin(), _gliding.end(), [](Rigidbody2D* r) { return !r->_gliding; }),
            _gliding.end());

    // A layer is the object's, which does not tell anyone when it changes: look at every collider's, after
    // any object's layer was set (a collider takes its layer when it joins the world).
    const std::uint64_t layerChanges = GameObject::layerChanges();
    if (FastPaths::On(FastPaths::Path::LayerChanges) && layerChanges == _layersSeenAt) return;
    _layersSeenAt = layerChanges;
    for (ColliderSlot& slot : _colliders)
    {
        const int layer = slot.gameObject->layer();
        if (layer == slot.layer) continue;
        for (b2Fixture* fixture : slot.collider->_fixtures)
        {
            CountFixtures(slot.layer, fixture->IsSensor(), -1);
            CountFixtures(layer, fixture->IsSensor(), 1);
        }
        slot.layer = layer;
        slot.collider->_layer = layer;
        for (b2Fixture* fixture : slot.collider->_fixtures)
        {
            b2Filter filter = fixture->GetFilterData();
            filter.categoryBits = static_cast<std::uint16_t>(layer);
            fixture->SetFilterData(filter);  // filters its contacts again
        }
    }
}

void Physics2D::SyncBody(b2Body& body, const Transform& transform, std::uint64_t version,
                         std::uint64_t& syncedVersion)
{
    if (version == syncedVersion) return;
    syncedVersion = version;
    const Vector3 position = transform.position();
    const float angle = transform.rotation() * DegreesToRadians;
    if (!Finite(position.x) || !Finite(position.y) || !Finite(angle)) return;
    const b2Vec2 target(position.x, position.y);
    if (body.GetPosition() == target && body.GetAngle() == angle) return;
    body.SetTransform(target, angle);
    WakeAround(body);
}

void Physics2D::StartGlide(Rigidbody2D& body, bool beforeStep)
{
    const std::uint64_t version = body._transform->worldVersion();
    if (version == body._syncedVersion)
    {
        // Queued for another reason (its mass): a move under way still takes its share.
        if (beforeStep && body._gliding) GlideShare(body);
        return;
    }
    body._syncedVersion = version;
    const Vector3 position = body._transform->position();
    const float angle = body._transform->rotation() * DegreesToRadians;
    if (!Finite(position.x) || !Finite(position.y) || !Finite(angle)) return;
    b2Body& b2 = *body._body;
    body._glideFrom = {b2.GetPosition().x, b2.GetPosition().y};
    body._glideTarget = {position.x, position.y};
    body._glideRadians = angle;
    body._glideStarted = false;
    if (!body._gliding)
    {
        body._gliding = true;
        _gliding.push_back(&body);
    }
    // Placed at once, as any body: a frame of one step (or a query) sees exactly what a plain body would. A
    // step of a frame with more to come takes its share back from where the move began.
    if (beforeStep)
    {
        GlideShare(body);
    }
    else if (b2.GetPosition() != b2Vec2(position.x, position.y) || b2.GetAngle() != angle)
    {
        b2.SetTransform({position.x, position.y}, angle);
        WakeAround(b2);
    }
}

void Physics2D::GlideShare(Rigidbody2D& rigidbody)
{
    // Outside a frame's fixed steps (a step called directly) the whole move is made at once.
    const int left = _runtime != nullptr ? std::max(1, _runtime->fixedStepsLeft()) : 1;
    b2Body& body = *rigidbody._body;
    const b2Vec2 target(rigidbody._glideTarget.x, rigidbody._glideTarget.y);
    const b2Vec2 from =
        rigidbody._glideStarted ? body.GetPosition() : b2Vec2(rigidbody._glideFrom.x, rigidbody._glideFrom.y);
    rigidbody._glideStarted = true;
    const b2Vec2 next = left > 1 ? from + (1.0f / static_cast<float>(left)) * (target - from) : target;
    if (left <= 1) rigidbody._gliding = false;
    if (body.GetPosition() == next && body.GetAngle() == rigidbody._glideRadians) return;
    body.SetTransform(next, rigidbody._glideRadians);
    WakeAround(body);
}

void Physics2D::Glide()
{
    // Moves begun in an earlier step of the frame (or noted by a query) take this step's share; those
    // begun now took theirs in StartGlide.
    for (Rigidbody2D* rigidbody : _gliding)
        if (rigidbody->_gliding && rigidbody->_queuedAt == NotQueued) GlideShare(*rigidbody);
}

void Physics2D::WakeAround(b2Body& body)
{
    if (body.GetType() == b2_dynamicBody)
    {
        body.SetAwake(true);
        return;
    }
    // A moved static or kinematic body does not wake what sleeps against it or where it landed.
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next)
        edge->other->SetAwake(true);
    struct Waker final : b2QueryCallback
    {
        bool ReportFixture(b2Fixture* fixture) override
        {
            if (fixture->GetBody()->GetType() == b2_dynamicBody) fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            _world->QueryAABB(&waker, fixture->GetAABB(child));
}

b2Body* Physics2D::BodyOf(const Collider2D& collider)
{
    return collider._rigidbody != nullptr ? collider._rigidbody->_body : collider._ownBody;
}

Rigidbody2D* Physics2D::FindOwner(const Collider2D& collider) const
{
    for (const GameObject* go = collider.gameObject(); go != nullptr; go = go->ParentObject())
        for (const auto& component : go->components())
            if (auto* body = ComponentCast::To<Rigidbody2D>(component.get()); body && body->_world == this)
                return body;
    return nullptr;
}

std::uint64_t Physics2D::ChainVersion(const Collider2D& collider)
{
    // Newest change to any transform from the collider's up to the root.
    return collider._transform->worldVersion();
}

void Physics2D::RefreshCollider(Collider2D& collider)
{
    std::uint64_t version = ChainVersion(collider);
    // Physics' own writes do not count here (WriteBack keeps the version current), so a change is code
    // moving something, which may also have put the collider under another body (SetParent).
    if (collider._ownerDirty || version != collider._shapeVersion)
    {
        // Bodies that come or go mark their colliders, so only a change on the collider's line of parents (a
        // new parent) can have given an unmarked collider another owner.
        const std::uint64_t line = collider.gameObject()->lineChanges();
        const bool ownerKnown = FastPaths::On(FastPaths::Path::ColliderOwners) && !collider._ownerDirty &&
                                collider._ownerFoundAt == line;
        Rigidbody2D* owner = ownerKnown ? collider._rigidbody : FindOwner(collider);
        collider._ownerFoundAt = line;
        if (owner != collider._rigidbody || (owner == nullptr && collider._ownBody == nullptr))
        {
            DetachCollider(collider);
            AttachCollider(collider, owner);
            version = ChainVersion(collider);
        }
        collider._ownerDirty = false;
    }

    Transform* own = collider._transform;
    if (collider._ownBody != nullptr) SyncBody(*collider._ownBody, *own, version, collider._ownBodyVersion);
    if (!collider._shapeDirty && version == collider._shapeVersion) return;
    collider._shapeVersion = version;

    // Collider space -> world (the whole chain, scale included) -> body space (position and rotation only).
    const Transform* bodyTransform = collider._rigidbody != nullptr ? collider._rigidbody->_transform : own;
    const Transform::Matrix m = own->localToWorld();
    const Vector3 origin = bodyTransform->position();
    const float angle = bodyTransform->rotation() * DegreesToRadians;
    const float dx = m.tx - origin.x;
    const float dy = m.ty - origin.y;
    // A body moved or turned as a whole leaves its colliders' placements as they were: most refreshes end
    // here, without the sine and cosine.
    const std::array<std::uint32_t, 7> inputs = {FloatBits(m.a),  FloatBits(m.b), FloatBits(m.c),
                                                 FloatBits(m.d),  FloatBits(dx),  FloatBits(dy),
                                                 FloatBits(angle)};
    if (!collider._shapeDirty && collider._placedFromKnown && inputs == collider._placedFrom) return;
    // A body flying straight keeps its angle while the rest moves: its sine and cosine are those of last
    // time.
    if (inputs[6] != collider._turnBits || !collider._turnKnown)
    {
        collider._turnCos = std::cos(angle);
        collider._turnSin = std::sin(angle);
        collider._turnBits = inputs[6];
        collider._turnKnown = true;
    }
    const float cs = collider._turnCos;
    const float sn = collider._turnSin;
    ColliderShapes::Mapping mapping;
    mapping.a = cs * m.a + sn * m.b;
    mapping.b = -sn * m.a + cs * m.b;
    mapping.c = cs * m.c + sn * m.d;
    mapping.d = -sn * m.c + cs * m.d;
    mapping.tx = cs * dx + sn * dy;
    mapping.ty = -sn * dx + cs * dy;
    if (!collider._shapeDirty && Close(mapping, collider._builtMapping))
    {
        collider._placedFrom = inputs;
        collider._placedFromKnown = true;
        return;
    }

    b2Body* body = BodyOf(collider);
    DestroyFixtures(collider);
    BuildFixtures(collider, *body, mapping);
    collider._builtMapping = mapping;
    collider._shapeDirty = false;
    // A placement that is not a number matches nothing, not even itself: it is worked out again each time.
    collider._placedFrom = inputs;
    collider._placedFromKnown = Close(mapping, mapping);
    if (collider._rigidbody != nullptr) MarkMassDirty(*collider._rigidbody);
}

void Physics2D::AttachCollider(Collider2D& collider, Rigidbody2D* owner)
{
    collider._shapeDirty = true;
    if (owner != nullptr)
    {
        collider._rigidbody = owner;
        owner->_colliders.push_back(&collider);
        MarkMassDirty(*owner);
        return;
    }
    Transform* transform = collider.transform();
    const Vector3 position = transform->position();
    const float degrees = transform->rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    if (Finite(position.x) && Finite(position.y)) def.position.Set(position.x, position.y);
    if (Finite(degrees)) def.angle = degrees * DegreesToRadians;
    collider._ownBody = _world->CreateBody(&def);
    collider._ownBodyVersion = transform->worldVersion();
}

void Physics2D::DetachCollider(Collider2D& collider)
{
    DestroyFixtures(collider);
    if (Rigidbody2D* owner = collider._rigidbody)
    {
        auto& list = owner->_colliders;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == &collider)
            {
                list.erase(it);
                break;
            }
        MarkMassDirty(*owner);
        collider._rigidbody = nullptr;
    }
    if (collider._ownBody != nullptr)
    {
        _world->DestroyBody(collider._ownBody);
        collider._ownBody = nullptr;
    }
}

void Physics2D::DestroyFixtures(Collider2D& collider)
{
    if (collider._fixtures.empty()) return;
    EndQueriedPairs(collider);
    b2Body* body = BodyOf(collider);
    for (const b2Fixture* fixture : collider._fixtures)
        CountFixtures(collider._layer, fixture->IsSensor(), -1);
    ++collider._fixturesMade;
    if (body != nullptr)
        for (b2Fixture* fixture : collider._fixtures) body->DestroyFixture(fixture);
    collider._fixtures.clear();
}

void Physics2D::BuildFixtures(Collider2D& collider, b2Body& body, const ColliderShapes::Mapping& mapping)
{
    ColliderShapes& shapes = _scratchShapes;
    shapes.Clear();
    collider.AddShapes(mapping, shapes);

    b2FixtureDef def;
    def.density = 1.0f;  // only the spread of mass matters: Rigidbody2D scales it to its mass
    def.friction = collider._friction;
    def.restitution = collider._bounciness;
    def.isSensor = collider._isTrigger;
    def.filter.categoryBits = static_cast<std::uint16_t>(collider._layer);  // what LayerFilter reads
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    const std::size_t before = collider._fixtures.size();
    ++collider._fixturesMade;

    for (const ColliderShapes::Circle& circle : shapes.circles())
    {
        b2CircleShape shape;
        shape.m_p.Set(circle.center.x, circle.center.y);
        shape.m_radius = circle.radius;
        def.shape = &shape;
        collider._fixtures.push_back(body.CreateFixture(&def));
    }
    for (const auto& polygon : shapes.polygons())
    {
        b2Vec2 points[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < polygon.size(); ++i) points[i].Set(polygon[i].x, polygon[i].y);
        b2PolygonShape shape;
        shape.Set(points, static_cast<int32>(polygon.size()));
        def.shape = &shape;
        collider._fixtures.push_back(body.CreateFixture(&def));
    }
    for (const auto& [a, b] : shapes.segments())
    {
        b2EdgeShape shape;
        shape.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
        def.shape = &shape;
        collider._fixtures.push_back(body.CreateFixture(&def));
    }
    CountFixtures(collider._layer, collider._isTrigger, static_cast<int>(collider._fixtures.size() - before));
}

void Physics2D::CountFixtures(int layer, bool sensor, int change)
{
    (sensor ? _sensorFixtures : _solidFixtures)[static_cast<std::size_t>(layer)] += change;
}

std::uint32_t Physics2D::PresentLayers(bool sensor) const
{
    const auto& counts = sensor ? _sensorFixtures : _solidFixtures;
    std::uint32_t layers = 0;
    for (int layer = 0; layer < LayerCount; ++layer)
        if (counts[static_cast<std::size_t>(layer)] > 0) layers |= 1u << layer;
    return layers;
}

void Physics2D::ApplyMass(Rigidbody2D& rigidbody)
{
    rigidbody._massDirty = false;
    b2Body* body = rigidbody._body;
    body->ResetMassData();
    if (body->GetType() != b2_dynamicBody) return;
    // Box2D gives mass by density; keep the shapes' centre and spread but make the total the body's mass.
    b2MassData data;
    body->GetMassData(&data);
    const float lever = b2Dot(data.center, data.center);
    const float centralInertia = data.I - data.mass * lever;
    const float ratio = data.mass > 0.0f ? rigidbody._mass / data.mass : 0.0f;
    data.mass = rigidbody._mass;
    // Box2D takes the inertia about the body origin and subtracts mass * lever again; an inertia lost in
    // that subtraction (a tiny shape far from the origin) would fail its check, so it counts as none.
    const float central = centralInertia * ratio;
    data.I = central > 1e-9f && central > 1e-5f * data.mass * lever ? central + data.mass * lever : 0.0f;
    body->SetMassData(&data);
}

// ---- bodies into transforms ---------------------------------------------------------------------------

void Physics2D::WriteBack()
{
    for (BodySlot& slot : _bodies)
    {
        b2Body* body = slot.body;
        // A body that fell asleep this step still has its last move to write.
        const bool awake = body->IsAwake();
        if (!awake && !slot.wasAwake) continue;
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        slot.wasAwake = awake;
        Rigidbody2D* rigidbody = slot.rigidbody;
        Transform* transform = rigidbody->_transform;
        const b2Vec2 p = body->GetPosition();
        const Vector3 position{p.x, p.y, transform->position().z};
        const float degrees = body->GetAngle() * RadiansToDegrees;
        // The body and its colliders are kept current right here; only other watchers below (a body
        // nested in this one) need to hear of the move.
        if (transform->watcherCount() == 1 + static_cast<int>(rigidbody->_colliders.size()))
            transform->SetPoseUnlisted(position, degrees);
        else
        {
            transform->SetPosition(position);
            transform->SetRotation(degrees);
        }
        rigidbody->_syncedVersion = transform->worldVersion();
        // The sync before the step left every shape current and no code has run since; moving the whole
        // body does not change where its colliders sit on it, so they stay current without a placement
        // check at the next sync.
        for (Collider2D* collider : rigidbody->_colliders)
            collider->_shapeVersion = rigidbody->_syncedVersion;
    }
}

// ---- contacts -----------------------------------------------------------------------------------------

void Physics2D::RefreshListeners(const Collider2D& collider)
{
    Collider2D::ListenerCache& cache = collider._listenerCache;
    if (cache.checkedAt == _deliveryStamp) return;
    cache.checkedAt = _deliveryStamp;
    const GameObject* own = collider.gameObject();
    const GameObject* bodyObject = collider._rigidbody != nullptr && collider._rigidbody->gameObject() != own
                                       ? collider._rigidbody->gameObject()
                                       : nullptr;
    const std::size_t ownCount = own->components().size();
    const std::size_t bodyCount = bodyObject != nullptr ? bodyObject->components().size() : 0;
    if (cache.ownCount == ownCount && cache.bodyObject == bodyObject && cache.bodyCount == bodyCount) return;
    cache.ownCount = ownCount;
    cache.bodyObject = bodyObject;
    cache.bodyCount = bodyCount;
    cache.listeners.clear();
    for (const GameObject* go : {own, bodyObject})
    {
        if (go == nullptr) continue;
        for (const auto& component : go->components())
            if (auto* listener = dynamic_cast<IContactListener2D*>(component.get()))
                cache.listeners.emplace_back(ObjectRef<Component>(component.get()), listener);
    }
}

bool Physics2D::HasListeners(const Collider2D& collider)
{
    RefreshListeners(collider);
    return !collider._listenerCache.listeners.empty();
}

void Physics2D::DeliverContacts()
{
    ++_deliveries;
    ++_deliveryStamp;
    std::vector<Notice> notices;
    notices.swap(_spareNotices);

    // The recorder goes on into the spare buffer (a callback that destroys a collider ends its contacts at
    // once); this delivery reads what the step recorded.
    std::vector<ContactEvent> events;
    events.swap(_spareEvents);
    events.swap(_events);
    // Box2D reports a step's contacts in the order of its broad phase's tree, which has nothing to do with
    // the scene: the calls go out by the pairs' colliders in the order they were made instead, each pair's
    // own changes in the order they came. So a projectile entering several units at once meets them in the
    // same order however its contacts were found.
    for (std::size_t i = 0; i < events.size(); ++i) events[i].order = static_cast<std::uint32_t>(i);
    SortEvents(events);
    // The pairs' entries in the index are scattered: each is asked for a few events ahead of its turn.
    constexpr std::size_t EventsAhead = 8;
    for (std::size_t i = 0; i < std::min(EventsAhead, events.size()); ++i)
        _pairIndex.Prefetch(PairKey(events[i].idA, events[i].idB));
    for (std::size_t e = 0; e < events.size(); ++e)
    {
        if (e + EventsAhead < events.size())
            _pairIndex.Prefetch(PairKey(events[e + EventsAhead].idA, events[e + EventsAhead].idB));
        ContactEvent& event = events[e];
        const std::uint64_t key = PairKey(event.idA, event.idB);
        if (event.phase == ContactPhase::Begin)
        {
            std::uint32_t slot;
            if (const std::uint32_t* found = _pairIndex.Find(key))
                slot = *found;
            else
            {
                slot = static_cast<std::uint32_t>(_pairs.size());
                _pairIndex.Insert(key, slot);
                _pairs.emplace_back().key = key;
            }
            ContactPair& pair = _pairs[slot];
            if (pair.touching++ == 0)
            {
                pair.a = event.a;
                pair.b = event.b;
                pair.trigger = event.trigger;
                pair.enteredAt = _deliveries;
                notices.push_back({Enter, event.a, event.b, event.trigger});
                // Only pairs with someone listening are followed step by step: a pile nobody listens to
                // costs nothing here however much of it is awake.
                Collider2D* a = event.a.Get();
                Collider2D* b = event.b.Get();
                if (a != nullptr && b != nullptr && (HasListeners(*a) || HasListeners(*b)))
                {
                    pair.listenedIndex = _listenedPairs.size();
                    _listenedPairs.push_back(
                        {slot, event.trigger, _deliveries, a, b, BodyOf(*a), BodyOf(*b)});
                }
            }
            continue;
        }
        const std::uint32_t* found = _pairIndex.Find(key);
        if (found == nullptr) continue;
        const std::uint32_t slot = *found;
        ContactPair& pair = _pairs[slot];
        if (--pair.touching == 0)
        {
            notices.push_back({Exit, pair.a, pair.b, pair.trigger});
            RemovePair(slot);
        }
    }
    events.clear();
    _spareEvents.swap(events);

    auto awake = [](const b2Body* body) { return body != nullptr && body->IsAwake(); };
    std::vector<StayNotice> stays;
    stays.swap(_spareStays);
    // Thousands of pairs whose colliders and bodies lie all over memory: each is asked for ahead of its turn.
    constexpr std::size_t PairsAhead = 6;
    for (std::size_t i = 0; i < _listenedPairs.size(); ++i)
    {
        if (i + PairsAhead < _listenedPairs.size())
        {
            const ListenedPair& ahead = _listenedPairs[i + PairsAhead];
            __builtin_prefetch(ahead.a);
            __builtin_prefetch(ahead.b);
            __builtin_prefetch(ahead.bodyA);
            __builtin_prefetch(ahead.bodyB);
        }
        const ListenedPair& pair = _listenedPairs[i];
        if (pair.enteredAt == _deliveries || pair.a->IsDestroyed() || pair.b->IsDestroyed() ||
            (!awake(pair.bodyA) && !awake(pair.bodyB)))
            continue;
        // Who listens is read once a delivery: a side nobody listens to (a unit a shot flies through) is not
        // called at all.
        const bool toA = HasListeners(*pair.a);
        const bool toB = HasListeners(*pair.b);
        if (toA || toB) stays.push_back({pair.a, pair.b, pair.trigger, toA, toB});
    }

    for (const Notice& notice : notices)
    {
        // Either side may have gone during an earlier callback.
        Collider2D* a = notice.a.Get();
        Collider2D* b = notice.b.Get();
        if (a == nullptr || b == nullptr) continue;
        Dispatch(notice.kind, *a, *b, notice.trigger);
        a = notice.a.Get();
        b = notice.b.Get();
        if (a == nullptr || b == nullptr) continue;
        Dispatch(notice.kind, *b, *a, notice.trigger);
    }
    notices.clear();
    _spareNotices.swap(notices);
    DeliverStays(stays);
    stays.clear();
    _spareStays.swap(stays);
}

void Physics2D::SortEvents(std::vector<ContactEvent>& events)
{
    // The working lists have room for whatever the list has room for: they grow in the same delivery as
    // it, never in a quiet one.
    if (_eventsMerged.capacity() < events.capacity())
    {
        _eventsMerged.reserve(events.capacity());
        _eventsAside.reserve(events.capacity());
    }
    auto before = [](const ContactEvent& l, const ContactEvent& r)
    {
        const std::uint64_t keyL = PairKey(l.idA, l.idB);
        const std::uint64_t keyR = PairKey(r.idA, r.idB);
        return keyL != keyR ? keyL < keyR : l.order < r.order;
    };
    // Most of a busy step's changes come from the queried pass, already in key order: only the others
    // (Box2D's, and the ends of colliders that went) are sorted, then merged with that run.
    std::size_t runStart = 0;
    std::size_t runLength = 0;
    for (std::size_t start = 0; start < events.size();)
    {
        std::size_t end = start + 1;
        while (end < events.size() && before(events[end - 1], events[end])) ++end;
        if (end - start > runLength)
        {
            runStart = start;
            runLength = end - start;
        }
        start = end;
    }
    if (runLength == events.size()) return;
    constexpr std::size_t WorthMerging = 32;
    if (runLength < WorthMerging)
    {
        std::sort(events.begin(), events.end(), before);
        return;
    }
    const auto run = events.begin() + static_cast<std::ptrdiff_t>(runStart);
    const auto runEnd = run + static_cast<std::ptrdiff_t>(runLength);
    _eventsAside.assign(events.begin(), run);
    _eventsAside.insert(_eventsAside.end(), runEnd, events.end());
    std::sort(_eventsAside.begin(), _eventsAside.end(), before);
    _eventsMerged.clear();
    std::merge(run, runEnd, _eventsAside.begin(), _eventsAside.end(), std::back_inserter(_eventsMerged),
               before);
    std::copy(_eventsMerged.begin(), _eventsMerged.end(), events.begin());
}

void Physics2D::DeliverStays(std::vector<StayNotice>& stays)
{
    std::vector<ObjectRef<Collider2D>> weak;
    weak.swap(_spareWeak);
    StayDelivery delivery{&stays, 0, &weak, _stayDelivery};
    _stayDelivery = &delivery;
    // Either side may have gone (or left the world) during an earlier callback.
    auto live = [&weak](Collider2D* collider, int weakIndex) -> Collider2D*
    {
        if (weakIndex >= 0) return weak[static_cast<std::size_t>(weakIndex)].Get();
        return collider->IsDestroyed() ? nullptr : collider;
    };
    for (; delivery.next < stays.size(); ++delivery.next)
    {
        const StayNotice& stay = stays[delivery.next];
        Collider2D* a = live(stay.a, stay.weakA);
        Collider2D* b = live(stay.b, stay.weakB);
        if (a == nullptr || b == nullptr) continue;
        if (stay.toA) Dispatch(Stay, *a, *b, stay.trigger);
        const StayNotice& after = stays[delivery.next];  // a weak hold may have been added meanwhile
        if (!after.toB) continue;
        if (stay.toA)
        {
            a = live(after.a, after.weakA);
            b = live(after.b, after.weakB);
            if (a == nullptr || b == nullptr) continue;
        }
        Dispatch(Stay, *b, *a, after.trigger);
    }
    _stayDelivery = delivery.outer;
    weak.clear();
    _spareWeak.swap(weak);
}

void Physics2D::HoldWeakly(const Collider2D& collider)
{
    for (StayDelivery* delivery = _stayDelivery; delivery != nullptr; delivery = delivery->outer)
        for (std::size_t i = delivery->next; i < delivery->stays->size(); ++i)
        {
            StayNotice& stay = (*delivery->stays)[i];
            if (stay.a == &collider && stay.weakA < 0)
            {
                stay.weakA = static_cast<int>(delivery->weak->size());
                delivery->weak->emplace_back(stay.a);
            }
            if (stay.b == &collider && stay.weakB < 0)
            {
                stay.weakB = static_cast<int>(delivery->weak->size());
                delivery->weak->emplace_back(stay.b);
            }
        }
}

void Physics2D::RemovePair(std::uint32_t slot)
{
    ContactPair& pair = _pairs[slot];
    if (pair.listenedIndex != ContactPair::NotListened)
    {
        const ListenedPair& last = _listenedPairs.back();
        _pairs[last.slot].listenedIndex = pair.listenedIndex;
        _listenedPairs[pair.listenedIndex] = last;
        _listenedPairs.pop_back();
    }
    _pairIndex.Erase(pair.key);
    const std::uint32_t lastSlot = static_cast<std::uint32_t>(_pairs.size() - 1);
    if (slot != lastSlot)
    {
        pair = std::move(_pairs[lastSlot]);
        *_pairIndex.Find(pair.key) = slot;
        if (pair.listenedIndex != ContactPair::NotListened) _listenedPairs[pair.listenedIndex].slot = slot;
    }
    _pairs.pop_back();
}

namespace
{
void Call(int kind, IContactListener2D& listener, Collider2D& other, const Collision2D& collision,
          bool trigger)
{
    try
    {
        switch (kind)
        {
            case Enter:
                trigger ? listener.OnTriggerEnter2D(&other) : listener.OnCollisionEnter2D(collision);
                break;
            case Stay:
                trigger ? listener.OnTriggerStay2D(&other) : listener.OnCollisionStay2D(collision);
                break;
            default:
                trigger ? listener.OnTriggerExit2D(&other) : listener.OnCollisionExit2D(collision);
                break;
        }
    }
    catch (const std::exception& e)
    {
        Debug::LogException(e);
    }
    catch (...)
    {
        Debug::LogException(std::current_exception());
    }
}
}  // namespace

void Physics2D::Dispatch(int kind, Collider2D& self, Collider2D& other, bool trigger)
{
    RefreshListeners(self);
    const ListenerList& cached = self._listenerCache.listeners;
    if (cached.empty()) return;
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other._rigidbody;
    collision.otherRigidbody = self._rigidbody;
    if (cached.size() == 1)
    {
        // Nothing reads the cache after the one call, so the call may rebuild it.
        const Component* component = cached.front().first.Get();
        IContactListener2D* listener = cached.front().second;
        if (component != nullptr && component->isActiveAndEnabled())
            Call(kind, *listener, other, collision, trigger);
        return;
    }
    // A callback may add components and so rebuild the cache: call a copy, kept in a spare list.
    ListenerList listeners;
    if (!_spareListeners.empty())
    {
        listeners.swap(_spareListeners.back());
        _spareListeners.pop_back();
    }
    listeners.assign(cached.begin(), cached.end());
    for (const auto& [ref, listener] : listeners)
    {
        const Component* component = ref.Get();
        if (component != nullptr && component->isActiveAndEnabled())
            Call(kind, *listener, other, collision, trigger);
    }
    listeners.clear();
    _spareListeners.push_back(std::move(listeners));
}

// ---- queries ------------------------------------------------------------------------------------------

Collider2D* Physics2D::PointQuery(Vector2 point, int layerMask)
{
    Sync();
    if (!Finite(point.x) || !Finite(point.y)) return nullptr;
    struct Finder final : b2QueryCallback
    {
        b2Vec2 point;
        std::uint32_t mask;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* fixture) override
        {
            Collider2D* collider = ColliderOf(fixture);
            if (((mask >> collider->_layer) & 1u) == 0 || !fixture->TestPoint(point)) return true;
            found = collider;
            return false;
        }
    } finder;
    finder.point.Set(point.x, point.y);
    finder.mask = static_cast<std::uint32_t>(layerMask);
    b2AABB box;
    box.lowerBound.Set(point.x - PointSlop, point.y - PointSlop);
    box.upperBound.Set(point.x + PointSlop, point.y + PointSlop);
    _world->QueryAABB(&finder, box);
    return finder.found;
}

RaycastHit2D Physics2D::RayQuery(Vector2 origin, Vector2 direction, float distance, int layerMask)
{
    if (!Finite(origin.x) || !Finite(origin.y) || !Finite(direction.x) || !Finite(direction.y)) return {};
    const float length = direction.magnitude();
    if (length <= 1e-6f)
    {
        RaycastHit2D hit;
        hit.collider = PointQuery(origin, layerMask);
        if (hit.collider != nullptr) hit.point = origin;
        return hit;
    }
    Sync();
    const float castLength = std::fmin(distance, MaxCastDistance);  // fmin drops a NaN distance
    if (!(castLength > 0.0f)) return {};

    struct Closest final : b2RayCastCallback
    {
        std::uint32_t mask;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override
        {
            Collider2D* collider = ColliderOf(fixture);
            if (((mask >> collider->_layer) & 1u) == 0) return -1.0f;  // not there: go on unclipped
            hit.collider = collider;
            hit.point = {point.x, point.y};
            hit.normal = {normal.x, normal.y};
            hit.fraction = fraction;
            return fraction;
        }
    } closest;
    closest.mask = static_cast<std::uint32_t>(layerMask);
    const Vector2 unit = direction / length;
    const b2Vec2 from(origin.x, origin.y);
    const b2Vec2 to(origin.x + unit.x * castLength, origin.y + unit.y * castLength);
    if ((to - from).LengthSquared() <= 0.0f) return {};  // too short to leave the origin in floats
    _world->RayCast(&closest, from, to);
    closest.hit.distance = closest.hit.fraction * castLength;
    return closest.hit;
}
// ---- trigger contacts found outside Box2D ----------------------------------------------------------------

bool Physics2D::QueryOnly(int layerA, int layerB) const
{
    return _queryOnlyOn && ((_queryOnlyMasks[layerA] >> layerB) & 1u) != 0;
}

void Physics2D::FindQueriedContacts()
{
    bool anyLayer = false;
    for (const std::uint32_t mask : _queryOnlyMasks) anyLayer = anyLayer || mask != 0;
    const bool on = anyLayer && FastPaths::On(FastPaths::Path::ProjectileContacts);
    if (on != _queryOnlyOn)
    {
        // Handed over between Box2D and this pass: whoever lets go reports the ends, the other the starts.
        _queryOnlyOn = on;
        RefreshPairRules();
        if (!on) ForgetQueriedPairs();
        for (const ColliderSlot& slot : _colliders)
            if (_queryOnlyMasks[slot.layer] != 0)
                for (b2Fixture* fixture : slot.collider->_fixtures) fixture->Refilter();
    }
    if (!_queryOnlyOn) return;

    GatherQueried();
    _queriedFound.clear();
    for (int layerA = 0; layerA < LayerCount; ++layerA)
    {
        if (_queryOnlyMasks[layerA] == 0) continue;
        const std::size_t countA = _queriedLayers[layerA].members.size();
        if (countA == 0) continue;
        // The layers from layerA on that it is queried with.
        for (std::uint32_t with = (_queryOnlyMasks[layerA] & _collisionMasks[layerA]) >> layerA << layerA;
             with != 0; with &= with - 1)
        {
            const int layerB = std::countr_zero(with);
            const std::size_t countB = _queriedLayers[layerB].members.size();
            if (countB == 0) continue;
            // A few shots among many units (or units among many shots): each of the few asks the tree what it
            // meets, and the many are not even looked at.
            const bool lookUp = layerA != layerB && FastPaths::On(FastPaths::Path::MoverLookups) &&
                                LookupShare * std::min(countA, countB) < std::max(countA, countB);
            if (lookUp)
                PairQueriedByLookups(layerA, layerB, countA < countB);
            else
                PairQueriedByGrid(layerA, layerB);
        }
    }
    SortByKey(_queriedFound, _queriedNext, _nextColliderId);

    // What touched and touches no more ends; what touches now and did not begins; in the order of the keys.
    auto active = [](const Collider2D& c)
    {
        const b2Body* body = BodyOf(c);
        return body->IsAwake() && body->GetType() != b2_staticBody;
    };
    auto report = [this](ContactPhase phase, const QueriedPair& pair)
    {
        _events.push_back(
            {phase, pair.a->_id, pair.b->_id, ColliderHandle(pair.a), ColliderHandle(pair.b), true});
    };
    _queriedNext.clear();
    std::size_t o = 0;
    std::size_t n = 0;
    while (o < _queried.size() || n < _queriedFound.size())
    {
        if (n == _queriedFound.size() || (o < _queried.size() && _queried[o].key < _queriedFound[n].key))
        {
            const QueriedPair& old = _queried[o++];
            if (old.ended) continue;
            if (!active(*old.a) && !active(*old.b))
                _queriedNext.push_back(old);
            else
                report(ContactPhase::End, old);
            continue;
        }
        const QueriedPair& found = _queriedFound[n++];
        if (o < _queried.size() && _queried[o].key == found.key)
        {
            if (_queried[o].ended) report(ContactPhase::Begin, found);
            ++o;
        }
        else
            report(ContactPhase::Begin, found);
        _queriedNext.push_back(found);
    }
    _queried.swap(_queriedNext);
    PlaceQueriedPairs();
}

void Physics2D::AddSievePartners(void* world, std::uint32_t solidLayers, std::uint32_t sensorLayers,
                                 MovedProxySieve& sieve)
{
    for (const ColliderSlot& slot : static_cast<Physics2D*>(world)->_colliders)
    {
        if ((((solidLayers | sensorLayers) >> slot.layer) & 1u) == 0) continue;
        for (const b2Fixture* fixture : slot.collider->_fixtures)
            if ((((fixture->IsSensor() ? sensorLayers : solidLayers) >> slot.layer) & 1u) != 0)
                sieve.AddPartner(*fixture);
    }
}

void Physics2D::GatherQueried()
{
    for (QueriedLayer& layer : _queriedLayers)
    {
        layer.members.clear();
        layer.gathered = false;
        layer.entries.clear();
        layer.boxes.clear();
    }
    _queriedEntries.clear();
    _queriedPolygons.clear();
    ++_gatherPasses;
    for (const ColliderSlot& slot : _colliders)
        if (_queryOnlyMasks[slot.layer] != 0) _queriedLayers[slot.layer].members.push_back(slot.collider);
}

std::uint32_t Physics2D::QueriedEntry(Collider2D& collider)
{
    if (collider._gatheredPass == _gatherPasses) return collider._gatheredEntry;
    collider._gatheredPass = _gatherPasses;
    collider._gatheredEntry = NoQueriedEntry;
    if (collider._fixtures.empty()) return NoQueriedEntry;
    const b2Body* body = BodyOf(collider);
    if (body == nullptr || !body->IsEnabled()) return NoQueriedEntry;
    // A collider at rest (an item in a settled pile, a unit standing) has the box it had: the same fixtures
    // where they were, bit for bit.
    const b2Transform& placed = body->GetTransform();
    const std::array<std::uint32_t, 4> from = {FloatBits(placed.p.x), FloatBits(placed.p.y),
                                               FloatBits(placed.q.s), FloatBits(placed.q.c)};
    if (!FastPaths::On(FastPaths::Path::MoverLookups) ||
        collider._queriedBoxFixtures != collider._fixturesMade || collider._queriedBoxFrom != from)
    {
        b2AABB box;
        box.lowerBound.SetZero();
        box.upperBound.SetZero();
        bool first = true;
        for (const b2Fixture* fixture : collider._fixtures)
        {
            const b2Shape* shape = fixture->GetShape();
            for (int child = 0; child < shape->GetChildCount(); ++child)
            {
                b2AABB part;
                shape->ComputeAABB(&part, placed, child);
                if (first)
                    box = part;
                else
                    box.Combine(part);
                first = false;
            }
        }
        collider._queriedBox = {box.lowerBound.x - QueriedBoxMargin, box.lowerBound.y - QueriedBoxMargin,
                                box.upperBound.x + QueriedBoxMargin, box.upperBound.y + QueriedBoxMargin};
        collider._queriedBoxFrom = from;
        collider._queriedBoxFixtures = collider._fixturesMade;
    }
    const b2Shape* shape = collider._fixtures.front()->GetShape();
    const bool onePolygon = collider._fixtures.size() == 1 && shape->GetType() == b2Shape::e_polygon;
    collider._gatheredEntry = static_cast<std::uint32_t>(_queriedEntries.size());
    _queriedEntries.push_back({&collider, body, collider._queriedBox, onePolygon ? UnplacedPolygon : -1,
                               body->IsAwake() && body->GetType() != b2_staticBody,
                               body->GetType() == b2_dynamicBody, collider._fixtures.front()->IsSensor()});
    return collider._gatheredEntry;
}

Physics2D::QueriedLayer& Physics2D::GatheredLayer(int index)
{
    QueriedLayer& layer = _queriedLayers[index];
    if (layer.gathered) return layer;
    layer.gathered = true;
    for (Collider2D* collider : layer.members)
    {
        const std::uint32_t entry = QueriedEntry(*collider);
        if (entry == NoQueriedEntry) continue;
        layer.entries.push_back(entry);
        layer.boxes.push_back(_queriedEntries[entry].box);
    }
    return layer;
}

void Physics2D::PairQueriedByGrid(int layerA, int layerB)
{
    const QueriedLayer& probes = GatheredLayer(layerA);
    const QueriedLayer& targets = GatheredLayer(layerB);
    _queriedCandidates.clear();
    _queriedGrid.Find(probes.boxes, targets.boxes, layerA == layerB, _queriedCandidates);
    for (const auto& [p, t] : _queriedCandidates) TryQueriedPair(probes.entries[p], targets.entries[t]);
}

void Physics2D::PairQueriedByLookups(int layerA, int layerB, bool lookUpA)
{
    const int asking = lookUpA ? layerA : layerB;
    const int asked = lookUpA ? layerB : layerA;
    // Asked of the broad phase's tree directly: the world's own query would add a call per proxy met.
    const b2BroadPhase& broadPhase = _world->GetContactManager().m_broadPhase;
    struct Finder
    {
        const b2BroadPhase* broadPhase;
        int layer;
        std::uint64_t lookup;
        std::vector<Collider2D*>* found;
        bool QueryCallback(std::int32_t proxyId)
        {
            // A collider of several fixtures (or of a chain's segments) is met once per proxy.
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            Collider2D* collider = ColliderOf(proxy->fixture);
            if (collider->_layer == layer && collider->_lookedUpBy != lookup)
            {
                collider->_lookedUpBy = lookup;
                found->push_back(collider);
            }
            return true;
        }
    } finder;
    finder.broadPhase = &broadPhase;
    finder.layer = asked;
    finder.found = &_queriedLookedUp;
    const QueriedLayer& few = GatheredLayer(asking);
    for (const std::uint32_t entry : few.entries)
    {
        // The tree holds every fixture of an enabled body within its fat box, which holds the fixture where
        // its body is now; the lookup's box reaches a margin past any box the grid would pair this one with.
        const BoxPairGrid::Box box = _queriedEntries[entry].box;
        b2AABB reach;
        reach.lowerBound.Set(box.minX - 2.0f * QueriedBoxMargin, box.minY - 2.0f * QueriedBoxMargin);
        reach.upperBound.Set(box.maxX + 2.0f * QueriedBoxMargin, box.maxY + 2.0f * QueriedBoxMargin);
        finder.lookup = ++_queriedLookups;
        _queriedLookedUp.clear();
        broadPhase.Query(&finder, reach);
        for (Collider2D* collider : _queriedLookedUp)
        {
            const std::uint32_t other = QueriedEntry(*collider);
            if (other == NoQueriedEntry) continue;
            const BoxPairGrid::Box& with = _queriedEntries[other].box;
            if (!(box.minX <= with.maxX && with.minX <= box.maxX && box.minY <= with.maxY &&
                  with.minY <= box.maxY))
                continue;
            if (lookUpA)
                TryQueriedPair(entry, other);
            else
                TryQueriedPair(other, entry);
        }
    }
}

void Physics2D::TryQueriedPair(std::uint32_t onA, std::uint32_t onB)
{
    QueriedCollider& a = _queriedEntries[onA];
    QueriedCollider& b = _queriedEntries[onB];
    // Box2D's rules for a contact: two bodies, one of them dynamic; here also a trigger on a side (solid
    // pairs are Box2D's). With both sides asleep it keeps a contact as it was, and so does the merge below.
    if (a.body == b.body || (!a.dynamic && !b.dynamic) || (!a.sensor && !b.sensor) ||
        (!a.active && !b.active))
        return;
    if (!QueriedTouch(a, b)) return;
    const bool aFirst = a.collider->_id < b.collider->_id;
    Collider2D* first = aFirst ? a.collider : b.collider;
    Collider2D* second = aFirst ? b.collider : a.collider;
    _queriedFound.push_back({PairKey(first->_id, second->_id), first, second, false});
}

void Physics2D::Place(QueriedCollider& entry)
{
    if (entry.polygon != UnplacedPolygon) return;
    entry.polygon = static_cast<int>(_queriedPolygons.size());
    _queriedPolygons.emplace_back().Place(
        static_cast<const b2PolygonShape&>(*entry.collider->_fixtures.front()->GetShape()),
        entry.body->GetTransform());
}

bool Physics2D::QueriedTouch(QueriedCollider& qa, QueriedCollider& qb)
{
    const b2Transform& xfA = qa.body->GetTransform();
    const b2Transform& xfB = qb.body->GetTransform();
    // Box2D's own overlap test for sensors where it is in doubt, so both ways agree to the last bit. Two
    // convex polygons are clearly apart or clearly overlapping along most of a crossing, as their face
    // separations tell; only what is left, within rounding of touching, goes to the distance test.
    if (qa.polygon != -1 && qb.polygon != -1)
    {
        // Both placed before either is read: placing may move the list.
        Place(qa);
        Place(qb);
        const PlacedPolygon& pa = _queriedPolygons[static_cast<std::size_t>(qa.polygon)];
        const PlacedPolygon& pb = _queriedPolygons[static_cast<std::size_t>(qb.polygon)];
        const float apart = pa.radius() + pb.radius() + SurelyInsideDepth;
        const float ab = pa.FaceSeparation(pb, apart);
        if (ab > apart) return false;
        const float ba = pb.FaceSeparation(pa, apart);
        if (ba > apart) return false;
        if (std::max(ab, ba) < -SurelyInsideDepth) return true;
        return b2TestOverlap(qa.collider->_fixtures.front()->GetShape(), 0,
                             qb.collider->_fixtures.front()->GetShape(), 0, xfA, xfB);
    }
    const Collider2D& a = *qa.collider;
    const Collider2D& b = *qb.collider;
    for (const b2Fixture* fa : a._fixtures)
        for (int ca = 0; ca < fa->GetShape()->GetChildCount(); ++ca)
            for (const b2Fixture* fb : b._fixtures)
                for (int cb = 0; cb < fb->GetShape()->GetChildCount(); ++cb)
                    if (Touching(*fa->GetShape(), ca, xfA, *fb->GetShape(), cb, xfB)) return true;
    return false;
}

void Physics2D::PlaceQueriedPairs()
{
    // Each collider's pairs side by side, so that one whose fixtures go finds its contacts at once.
    const std::uint64_t pass = ++_queriedPasses;
    constexpr std::uint32_t Unplaced = static_cast<std::uint32_t>(-1);
    for (const QueriedPair& pair : _queried)
        for (Collider2D* c : {pair.a, pair.b})
        {
            if (c->_queriedPass != pass)
            {
                c->_queriedPass = pass;
                c->_queriedCount = 0;
                c->_queriedFill = 0;
                c->_queriedFirst = Unplaced;
            }
            ++c->_queriedCount;
        }
    _queriedByCollider.resize(2 * _queried.size());
    std::uint32_t next = 0;
    for (std::uint32_t i = 0; i < _queried.size(); ++i)
        for (Collider2D* c : {_queried[i].a, _queried[i].b})
        {
            if (c->_queriedFirst == Unplaced)
            {
                c->_queriedFirst = next;
                next += c->_queriedCount;
            }
            _queriedByCollider[c->_queriedFirst + c->_queriedFill++] = i;
        }
}

void Physics2D::EndQueriedPairs(const Collider2D& collider)
{
    if (collider._queriedPass != _queriedPasses) return;
    for (std::uint32_t k = 0; k < collider._queriedCount; ++k)
    {
        QueriedPair& pair = _queried[_queriedByCollider[collider._queriedFirst + k]];
        if (pair.ended) continue;
        pair.ended = true;
        _events.push_back({ContactPhase::End, pair.a->_id, pair.b->_id, ColliderHandle(pair.a),
                           ColliderHandle(pair.b), true});
    }
}

void Physics2D::EndQueriedPairs(const Rigidbody2D& body)
{
    for (const Collider2D* collider : body._colliders) EndQueriedPairs(*collider);
}

void Physics2D::ForgetQueriedPairs()
{
    for (const QueriedPair& pair : _queried)
        if (!pair.ended)
            _events.push_back({ContactPhase::End, pair.a->_id, pair.b->_id, ColliderHandle(pair.a),
                               ColliderHandle(pair.b), true});
    _queried.clear();
    ++_queriedPasses;
}
}  // namespace Engine
