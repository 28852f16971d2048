#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

class b2Body;

namespace Engine
{
class Collider2D;
class Physics2D;

/// How a body moves: Dynamic bodies are moved by forces, contacts and gravity; Kinematic ones only by their
/// velocity (or by code) and push dynamic bodies without being pushed; Static ones never move by themselves.
enum class RigidbodyType2D
{
    Dynamic = 0,
    Kinematic = 1,
    Static = 2,
};

/// Force: applied over the next step (newtons, or newton-metres for torque). Impulse: applied at once
/// (newton-seconds, or kg * m^2 / s for torque).
enum class ForceMode2D
{
    Force = 0,
    Impulse = 1,
};

/// Puts its object under the 2D physics simulation. Every collider on the object or below it (down to the
/// next Rigidbody2D) is part of this body. After each physics step a dynamic or kinematic body writes its
/// world position (x, y; z is kept) and rotation back into the transform; moving the transform by code
/// teleports the body at the next step or query.
/// The body exists while the component is enabled on an active object; settings made before that are kept
/// and applied when it is created. Copies (Object::Instantiate) take the settings, not the motion.
class Rigidbody2D final : public Component, private Transform::Watcher
{
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);

    /// Off: the body leaves the simulation (no motion, contacts or queries) but keeps its settings and
    /// velocity.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    /// Multiplies the world's gravity for this body; 1 unless set. Throws std::invalid_argument when not
    /// finite.
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    /// True: contacts and torques never turn the body.
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// Kilograms, > 0; 1 unless set. The colliders' shapes only decide the centre of mass and how the mass
    /// is spread (the rotational inertia). Throws std::invalid_argument for a value <= 0 or not finite.
    float mass() const { return _mass; }
    void SetMass(float kilograms);
    /// Rotational inertia about the centre of mass, kg * m^2 (0 without shapes or with rotation frozen).
    float inertia() const;

    /// Slows linear / angular motion by this fraction per second (>= 0); 0 and 0.05 unless set. The setters
    /// throw std::invalid_argument for a negative or non-finite value.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    /// World units per second. The setters and the Add functions throw std::invalid_argument for values
    /// that are not finite (they would poison the whole simulation).
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise (the transform's unit).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Force or impulse through the centre of mass, world axes. Wakes the body.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Torque (N * m) or angular impulse (kg * m^2 / s), counter-clockwise. Wakes the body.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// A body at rest for a while sleeps: it costs almost nothing until something touches or moves it.
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    /// Continuous: a move of the transform made between physics steps is spread evenly over the steps left
    /// in the frame instead of landing whole in the first, so that a fast body the game moves through its
    /// transform meets everything on its way even when a frame holds several steps (a large frame time, a
    /// slow frame). Box2D sweeps it as a bullet against solid bodies. Queries made between the steps find it
    /// where its last step left it. Off unless set.
    bool continuous() const { return _continuous; }
    void SetContinuous(bool continuous);

    /// Body position (world x, y) and rotation (degrees) as the simulation has them.
    Vector2 position() const;
    float rotation() const;

    /// Colliders that are part of this body as of the last step or query.
    const std::vector<Collider2D*>& attachedColliders() const { return _colliders; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;

    void OnTransformChanged() override;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    bool _freezeRotation = false;
    float _gravityScale = 1.0f;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    // Kept while there is no body (rad/s for the angular part).
    Vector2 _velocity;
    float _angularVelocityRadians = 0.0f;

    // Physics state, owned by the world while the body exists.
    Physics2D* _world = nullptr;
    b2Body* _body = nullptr;
    Transform* _transform = nullptr;  // the object's, kept to spare a lookup every step
    std::size_t _worldIndex = 0;
    std::uint64_t _syncedVersion = 0;  // transform version the body last matched
    // Place in the world's list of bodies to sync at the next sync.
    std::size_t _queuedAt = static_cast<std::size_t>(-1);
    bool _massDirty = true;
    bool _continuous = false;
    bool _gliding = false;       // on its way to _glideTarget over this frame's steps
    bool _glideStarted = false;  // false: the first share is still to be taken, from _glideFrom
    Vector2 _glideFrom;
    Vector2 _glideTarget;
    float _glideRadians = 0.0f;
    std::vector<Collider2D*> _colliders;
};
}  // namespace Engine
