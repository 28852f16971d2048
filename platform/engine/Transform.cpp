/*
 * Holds a pose relative to a parent (position, rotation about z in degrees, scale) and works out
 * the world pose by following the chain of parents. Changes go through Touch, which stamps the
 * transform and lists it if it is watched; DeliverChanges later tells the watchers at and below
 * the listed ones. Cached world values are checked against the newest stamp up the chain.
 * SetParent keeps child lists, watcher counts and activity in step with the tree. The stamp
 * counter, the delivery counter and the list of changes are shared by all transforms.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/FastPaths.h"
#include "engine/FloatBits.h"
#include "engine/SceneRegistry.h"

namespace Engine
{
namespace
{
// Every change takes a fresh stamp, so the largest stamp up a chain grows whenever any link changes.
std::uint64_t g_lastStamp = 0;
// Numbers the deliveries of changes, so a watcher below several changed transforms is told once.
std::uint64_t g_delivery = 0;

constexpr double Pi = 3.14159265358979323846;

// Exact for multiples of 90 degrees, so right-angle turns do not leave 1e-8 crumbs in positions.
void SinCos(float degrees, float& s, float& c)
{
    const double wrapped = std::fmod(static_cast<double>(degrees), 360.0);
    // fmod keeps the sign of its input, so -90 becomes 270 here and still reaches an exact branch.
    const double d = wrapped < 0.0 ? wrapped + 360.0 : wrapped;
    if (d == 0.0)
    {
        s = 0.0f;
        c = 1.0f;
        return;
    }
    if (d == 90.0)
    {
        s = 1.0f;
        c = 0.0f;
        return;
    }
    if (d == 180.0)
    {
        s = 0.0f;
        c = -1.0f;
        return;
    }
    if (d == 270.0)
    {
        s = -1.0f;
        c = 0.0f;
        return;
    }
    const double r = d * Pi / 180.0;
    s = static_cast<float>(std::sin(r));
    c = static_cast<float>(std::cos(r));
}

float Wrap360(float degrees)
{
    float w = std::fmod(degrees, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which is folded to 0 to
    // keep the result below 360.
    return w >= 360.0f ? 0.0f : w;
}

bool Same(float a, float b)
{
    // Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to one with the same bits.
    return FloatBits(a) == FloatBits(b);
}

bool Same(Vector3 a, Vector3 b)
{
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

// Setting a value a transform already holds, bit for bit, changes nothing anyone could see, so it need not
// count as a change: what mirrors or caches the transform stays current. Code that writes every frame what
// it computed (a view following its simulated unit) then costs nothing while the unit stands still.
bool Unchanged(float held, float set)
{
    return Same(held, set) && FastPaths::On(FastPaths::Path::StillTransforms);
}

bool Unchanged(Vector3 held, Vector3 set)
{
    return Same(held, set) && FastPaths::On(FastPaths::Path::StillTransforms);
}

float SafeDivide(float a, float b)
{
    // A parent axis scaled to 0 cannot be undone; the result is 0 instead of an infinity or NaN
    // that would spread through the pose.
    return b == 0.0f ? 0.0f : a / b;
}

// Watched transforms changed since the last delivery; a slot is nulled when its transform goes first.
// Never freed, so transforms that outlive static destruction can still leave it.
std::vector<Transform*>& ChangedTransforms()
{
    static auto* changed = new std::vector<Transform*>();
    return *changed;
}
}  // namespace

void Transform::Touch()
{
    _version = ++g_lastStamp;
    // The count includes watchers further down, so an unwatched subtree pays only for the stamp.
    // The _listedAt test keeps one entry however often the transform changes between deliveries.
    if (_watcherCount > 0 && _listedAt == NotListed) List();
}

void Transform::List()
{
    std::vector<Transform*>& changed = ChangedTransforms();
    _listedAt = changed.size();
    changed.push_back(this);
}

Transform::~Transform()
{
    // The slot is nulled and not erased, because an erase would shift the entries whose index
    // other transforms hold in _listedAt.
    if (_listedAt != NotListed) ChangedTransforms()[_listedAt] = nullptr;
}

void Transform::AddWatcherCount(int delta)
{
    // A transform's count covers its whole subtree, so the change applies to this transform and
    // every ancestor.
    for (Transform* t = this; t != nullptr; t = t->_parent) t->_watcherCount += delta;
}

void Transform::AddWatcher(Watcher& watcher)
{
    // The watcher carries the link itself, so adding allocates nothing, but it can stand in only
    // one list at a time and must stay alive while it is there.
    watcher._nextWatcher = _watchers;
    _watchers = &watcher;
    AddWatcherCount(1);
}

void Transform::RemoveWatcher(Watcher& watcher)
{
    // Holding the address of the link lets the head and a later entry be removed the same way. A
    // watcher that is not in the list leaves the links and counts untouched.
    for (Watcher** link = &_watchers; *link != nullptr; link = &(*link)->_nextWatcher)
        if (*link == &watcher)
        {
            *link = watcher._nextWatcher;
            watcher._nextWatcher = nullptr;
            AddWatcherCount(-1);
            return;
        }
}

// Goes down the subtree because moving a parent moves what is below it, and skips branches whose
// count is zero. If a parent and its child are both listed, the second walk finds _toldIn already
// equal to the delivery number.
void Transform::TellWatchers()
{
    for (Watcher* w = _watchers; w != nullptr; w = w->_nextWatcher)
        if (w->_toldIn != g_delivery)
        {
            w->_toldIn = g_delivery;
            w->OnTransformChanged();
        }
    for (Transform* child : _children)
        if (child->_watcherCount > 0) child->TellWatchers();
}

void Transform::DeliverChanges()
{
    std::vector<Transform*>& changed = ChangedTransforms();
    if (changed.empty()) return;
    ++g_delivery;
    // Watchers only take note here; none changes a transform, so the list cannot grow meanwhile.
    for (Transform* t : changed)
    {
        if (t == nullptr) continue;
        // Reset so that the next change after this delivery lists the transform again.
        t->_listedAt = NotListed;
        t->TellWatchers();
    }
    changed.clear();
}

// Takes a fresh stamp, so cached world values here and below are renewed, but does not put the
// transform on the list of changes. The local scale stays as it is.
void Transform::SetPoseUnlisted(Vector3 worldPosition, float worldDegrees)
{
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    _localRotation = _parent ? worldDegrees - _parent->rotation() : worldDegrees;
    _version = ++g_lastStamp;
}

void Transform::SetLocalPosition(Vector3 position)
{
    if (Unchanged(_localPosition, position)) return;
    _localPosition = position;
    Touch();
}

void Transform::SetLocalRotation(float degrees)
{
    if (Unchanged(_localRotation, degrees)) return;
    _localRotation = degrees;
    Touch();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (Unchanged(_localScale, scale)) return;
    _localScale = scale;
    Touch();
}

Vector3 Transform::localEulerAngles() const
{
    return {0.0f, 0.0f, Wrap360(_localRotation)};
}

Transform::Matrix Transform::localToWorld() const
{
    // Every change of this transform or one above it takes a fresh stamp, so the matrix holds while the
    // newest stamp up the chain stands. Most transforms are read far more often than they move.
    if (!FastPaths::On(FastPaths::Path::WorldMatrices)) return ComputeLocalToWorld();
    const std::uint64_t version = worldVersion();
    // The parent is part of the key too, so a matrix built under one parent is not returned under
    // another.
    if (version != _worldAt || _parent != _worldParent)
    {
        _world = ComputeLocalToWorld();
        _worldAt = version;
        _worldParent = _parent;
    }
    return _world;
}

Transform::Matrix Transform::ComputeLocalToWorld() const
{
    float s, c;
    SinCos(_localRotation, s, c);
    Matrix local;
    // The pairs (a, b) and (c, d) are where the local x and y axes land. At 90 degrees with scale
    // (2, 3) they are (0, 2) and (-3, 0), so the local point (1, 0) goes to (0, 2) before
    // translation.
    local.a = c * _localScale.x;
    local.b = s * _localScale.x;
    local.c = -s * _localScale.y;
    local.d = c * _localScale.y;
    local.tx = _localPosition.x;
    local.ty = _localPosition.y;
    local.z = _localPosition.z;
    local.zScale = _localScale.z;
    if (_parent == nullptr) return local;
    // Asking for the parent's matrix through localToWorld lets siblings share its cached result.
    const Matrix p = _parent->localToWorld();
    Matrix m;
    m.a = p.a * local.a + p.c * local.b;
    m.b = p.b * local.a + p.d * local.b;
    m.c = p.a * local.c + p.c * local.d;
    m.d = p.b * local.c + p.d * local.d;
    m.tx = p.a * local.tx + p.c * local.ty + p.tx;
    m.ty = p.b * local.tx + p.d * local.ty + p.ty;
    // Rotation stays in the xy plane, so z is only scaled and shifted: parent z 5 with zScale 2
    // and local z 3 give 11.
    m.z = p.z + p.zScale * local.z;
    m.zScale = p.zScale * local.zScale;
    return m;
}

Vector3 Transform::position() const
{
    // A root's local position is its world position, so it needs no cache.
    if (_parent == nullptr) return _localPosition;
    // Systems ask where most objects are in every frame, while few of them moved.
    if (!FastPaths::On(FastPaths::Path::WorldPositions)) return _parent->TransformPoint(_localPosition);
    const std::uint64_t version = worldVersion();
    if (version != _positionAt || _parent != _positionParent)
    {
        _position = _parent->TransformPoint(_localPosition);
        _positionAt = version;
        _positionParent = _parent;
    }
    return _position;
}

void Transform::SetPosition(Vector3 worldPosition)
{
    const Vector3 local = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    // The comparison is made in local space, where the value is held. Once the parent has moved,
    // setting the same world position again can therefore be a real change.
    if (Unchanged(_localPosition, local)) return;
    _localPosition = local;
    Touch();
}

float Transform::rotation() const
{
    // The sum is not wrapped: 20 under a parent at 350 gives 370, which eulerAngles() reports as
    // 10.
    return _parent ? _parent->rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float worldDegrees)
{
    const float local = _parent ? worldDegrees - _parent->rotation() : worldDegrees;
    if (Unchanged(_localRotation, local)) return;
    _localRotation = local;
    Touch();
}

Vector3 Transform::eulerAngles() const
{
    return {0.0f, 0.0f, Wrap360(rotation())};
}

Vector3 Transform::lossyScale() const
{
    if (_parent == nullptr) return _localScale;
    // Multiplies axis by axis and leaves rotation out, so for a turned child under an unevenly
    // scaled parent this is an approximation.
    return Vector3::Scale(_parent->lossyScale(), _localScale);
}

Vector3 Transform::TransformPoint(Vector3 p) const
{
    const Matrix m = localToWorld();
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, m.z + m.zScale * p.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 w) const
{
    const Matrix m = localToWorld();
    const float det = m.a * m.d - m.b * m.c;
    // A determinant near zero means the chain flattens x or y, so no inverse exists and the origin
    // is returned. Otherwise, with axes (0, 2) and (-3, 0), the determinant is 6 and the offset
    // (0, 2) comes back as (1, 0).
    if (std::fabs(det) < 1e-12f) return {};
    const float dx = w.x - m.tx;
    const float dy = w.y - m.ty;
    return {(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det, SafeDivide(w.z - m.z, m.zScale)};
}

Vector3 Transform::TransformDirection(Vector3 v) const
{
    // Uses the angle alone, so position and scale, even a negative one, have no effect and the
    // length is kept.
    float s, c;
    SinCos(rotation(), s, c);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 v) const
{
    float s, c;
    SinCos(-rotation(), s, c);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

Vector3 Transform::TransformVector(Vector3 v) const
{
    const Matrix m = localToWorld();
    // Applies rotation and scale but no translation, as suits an offset between two points.
    return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y, m.zScale * v.z};
}

Vector3 Transform::right() const
{
    return TransformDirection({1.0f, 0.0f, 0.0f});
}
Vector3 Transform::up() const
{
    return TransformDirection({0.0f, 1.0f, 0.0f});
}

// The checks come first, so a refused parent leaves both trees as they were. Then the old world
// pose and activity are read, the links are moved, the local pose is worked out again if asked,
// and the registry hears of it last.
void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent) return;
    GameObject* go = gameObject();
    if (parent != nullptr)
    {
        if (parent->gameObject()->isTemplate() != go->isTemplate())
            throw std::invalid_argument(
                "Transform::SetParent: a template and a scene object cannot be parented");
        // Starting at the new parent also catches a transform given itself. A loop would keep the
        // walks up to the root from ending.
        for (const Transform* t = parent; t != nullptr; t = t->_parent)
            if (t == this)
                throw std::invalid_argument(
                    "Transform::SetParent: the parent is this transform or one below it");
    }
    // These must be read while _parent is still the old one, since they depend on the chain above.
    const bool wasActive = go->activeInHierarchy();
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (_parent != nullptr)
    {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // The watchers below move with this subtree, and so does their count.
    if (_watcherCount > 0 && _parent != nullptr) _parent->AddWatcherCount(-_watcherCount);
    // Both trees change: the one it leaves and the one it joins.
    if (_parent != nullptr) GameObject::HierarchyChanged(*_parent->gameObject());
    _parent = parent;
    GameObject::HierarchyChanged(*go);
    if (parent != nullptr) parent->_children.push_back(this);
    if (_watcherCount > 0 && parent != nullptr) parent->AddWatcherCount(_watcherCount);

    if (worldPositionStays)
    {
        if (parent != nullptr)
        {
            // With a parent at (10, 0), turned 90 degrees and unscaled, a world position of (10,
            // 5) becomes local (5, 0), and a world rotation of 90 becomes 0.
            _localPosition = parent->InverseTransformPoint(worldPosition);
            _localRotation = worldRotation - parent->rotation();
            const Vector3 ps = parent->lossyScale();
            _localScale = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                           SafeDivide(worldScale.z, ps.z)};
        }
        else
        {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    // Needed even when the local values were kept, because a new parent alone can change the world
    // pose.
    Touch();

    // Only registered scene objects go on to the registry.
    if (go->isTemplate() || !go->_registered) return;
    SceneRegistry& registry = SceneRegistry::Instance();
    // A living object placed under a destroyed parent is destroyed with it, and returning here
    // skips the Propagate call below.
    if (parent != nullptr && parent->gameObject()->IsDestroyed() && !go->IsDestroyed())
    {
        registry.Destroy(go, 0.0f);
        return;
    }
    // Activity can change through the move alone, for example on leaving an inactive parent.
    const bool nowActive = go->activeInHierarchy();
    if (nowActive != wasActive && !go->IsDestroyed()) registry.Propagate(*go, nowActive);
}

Transform* Transform::root()
{
    Transform* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform::GetChild: index out of range");
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const
{
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsFirstSibling()
{
    // A root has no sibling list here to reorder. No stamp is taken, since sibling order has no
    // part in a pose.
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.insert(siblings.begin(), this);
}

void Transform::SetAsLastSibling()
{
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
}

// Takes one name per round: "Arm/Hand" looks for Arm among the children, then for Hand below it.
// The first living match in sibling order is final, so if that Arm has no Hand the result is null
// even when a second Arm has one.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty())
    {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->_children)
        {
            if (child->gameObject()->name() == name && !child->gameObject()->IsDestroyed())
            {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        // A trailing slash leaves an empty rest and ends the search, so "Arm/" finds the same
        // transform as "Arm".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path runs no round and gives null, not this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    // The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
    // false.
    for (const Transform* t = this; t != nullptr; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

std::uint64_t Transform::worldVersion() const
{
    // With stamps 7 here, 12 on the parent and 9 above it the result is 12. If the topmost then
    // moves and takes 13, the result is 13 and values cached at 12 are out of date.
    std::uint64_t version = _version;
    for (const Transform* t = _parent; t != nullptr; t = t->_parent) version = std::max(version, t->_version);
    return version;
}

std::unique_ptr<Component> Transform::Clone() const
{
    throw std::logic_error(
        "Transform::Clone: a Transform is copied with its GameObject by Object::Instantiate");
}
}  // namespace Engine
