#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine
{
/// Place of a GameObject: local position (world units), rotation about z (degrees, counter-clockwise) and
/// scale, relative to the parent. World values compose the parent chain: a point p of this transform is at
/// parent.TransformPoint(localPosition + rotate(localRotation, localScale * p)).
/// Every GameObject has exactly one, created with it; it cannot be removed or destroyed alone.
class Transform final : public Component
{
public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    /// Degrees as set (not wrapped).
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    /// (0, 0, localRotation) with the angle wrapped into [0, 360).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(degrees.z); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    /// Sum of the local rotations up the chain, degrees (a mirrored parent does not change the sum).
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// (0, 0, rotation) with the angle wrapped into [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees) { SetRotation(degrees.z); }
    /// Product of the local scales up the chain, component-wise (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    /// Adds degrees to the local rotation.
    void Rotate(float degrees) { SetLocalRotation(_localRotation + degrees); }
    /// Moves by a world-space offset.
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

    /// Local point -> world point (rotation, scale and position of the whole chain).
    Vector3 TransformPoint(Vector3 localPoint) const;
    /// World point -> local point; a zero-scaled chain maps everything to the origin.
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// Local direction -> world direction, rotation only (length kept).
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    /// Local vector -> world vector, rotation and scale, no position.
    Vector3 TransformVector(Vector3 localVector) const;

    /// World x and y axes of this transform (unit length).
    Vector3 right() const;
    Vector3 up() const;

    Transform* parent() const { return _parent; }
    /// Re-parents (nullptr: scene root). With worldPositionStays the world position, rotation and scale are
    /// kept and the local values recomputed; otherwise the local values are kept.
    /// Throws std::invalid_argument for a parent inside this transform's own subtree (or itself), or one that
    /// mixes a template with a scene object.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(_children.size()); }
    /// Throws std::out_of_range for a bad index.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// Child by name, or a path of names separated by '/' ("Body/Weapon"); nullptr when missing.
    Transform* Find(std::string_view path) const;
    /// True for this transform and any transform below ancestor.
    bool IsChildOf(const Transform* ancestor) const;

    /// Grows every time this transform's local values or parent change (by anyone, physics included); setting
    /// the values it already holds is no change.
    std::uint64_t localVersion() const { return _version; }
    /// Grows whenever this transform or any ancestor changes, so a cached world value of this transform is
    /// stale exactly when worldVersion() differs from the one seen when it was cached.
    std::uint64_t worldVersion() const;

    /// Something that mirrors this transform elsewhere (a physics body or shape) and must hear when code
    /// changes it or any transform above it. Changes are collected, not told at once: DeliverChanges tells
    /// each watcher once however often, and at however many levels above it, transforms changed since the
    /// last delivery.
    class Watcher
    {
    public:
        virtual void OnTransformChanged() = 0;

    protected:
        Watcher() = default;
        Watcher(const Watcher&) {}  // a copy watches nothing until it is added itself
        Watcher& operator=(const Watcher&) { return *this; }
        ~Watcher() = default;

    private:
        friend class Transform;
        Watcher* _nextWatcher = nullptr;
        std::uint64_t _toldIn = 0;  // the delivery that last told it
    };

    /// The watcher hears of changes to this transform and the ones above it until removed; a watcher is on
    /// at most one transform at a time.
    void AddWatcher(Watcher& watcher);
    void RemoveWatcher(Watcher& watcher);
    /// Watchers on this transform and every transform below it.
    int watcherCount() const { return _watcherCount; }

    /// Tells the watchers at and below every watched transform changed since the last call, each once.
    /// Transforms nobody watches cost nothing here.
    static void DeliverChanges();

    /// Sets world position and rotation as one change that is not listed for the watchers: for the one
    /// watcher that mirrors this transform writing its own state back (it keeps itself current). Anything
    /// else watching at or below still has to be told, so use it only when that watcher is all there is.
    void SetPoseUnlisted(Vector3 worldPosition, float worldDegrees);

    std::unique_ptr<Component> Clone() const override;
    ~Transform() override;

    /// 2D affine map of the whole chain: world = (a*x + c*y + tx, b*x + d*y + ty); z separately.
    struct Matrix
    {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        float z = 0, zScale = 1;
    };
    Matrix localToWorld() const;

private:
    friend class GameObject;
    friend class SceneRegistry;

    Transform() = default;
    void Touch();
    void List();
    void AddWatcherCount(int delta);
    void TellWatchers();
    Matrix ComputeLocalToWorld() const;

    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);
    static constexpr std::uint64_t NoStamp = static_cast<std::uint64_t>(-1);

    Vector3 _localPosition{};
    float _localRotation = 0.0f;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint64_t _version = 0;
    // position() as of worldVersion() == _positionAt under _positionParent (no stamp: never computed); next
    // to the version it is checked against, so reading it costs no other line of memory.
    mutable std::uint64_t _positionAt = NoStamp;
    mutable const Transform* _positionParent = nullptr;
    mutable Vector3 _position{};
    Watcher* _watchers = nullptr;       // on this transform itself, linked through the watchers
    int _watcherCount = 0;              // on this transform and below
    std::size_t _listedAt = NotListed;  // place in the list of changed transforms
    // localToWorld() as of worldVersion() == _worldAt under _worldParent (no stamp: never computed).
    mutable Matrix _world;
    mutable std::uint64_t _worldAt = NoStamp;
    mutable const Transform* _worldParent = nullptr;
};
}  // namespace Engine
