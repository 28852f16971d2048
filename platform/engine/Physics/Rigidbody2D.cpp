/*
 * Keeps a body's settings in fields and passes them on to a Box2D body whenever one exists.
 * Enabling registers the component with the current physics world; disabling or destroying it
 * unregisters it. Motion is read from the live body, or else from the stored velocity and the
 * transform. Code that finds _body set uses _world unchecked, so the two must be set and cleared
 * together. Angles are degrees outside and radians inside.
 */
#include "engine/Physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Physics/Physics2D.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
constexpr float Pi = 3.14159265358979323846f;
constexpr float DegreesToRadians = Pi / 180.0f;
constexpr float RadiansToDegrees = 180.0f / Pi;

b2BodyType ToBox2D(RigidbodyType2D type)
{
    switch (type)
    {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

void RequireFinite(Vector2 v, const char* what)
{
    if (!std::isfinite(v.x) || !std::isfinite(v.y))
        throw std::invalid_argument(std::string("Rigidbody2D: ") + what + " must be finite");
}

void RequireFinite(float v, const char* what)
{
    RequireFinite(Vector2(v, 0.0f), what);
}

void RequireNonNegative(float value, const char* what)
{
    // The finite test is needed for NaN, which would pass the comparison because NaN < 0 is false.
    if (!std::isfinite(value) || value < 0.0f)
        throw std::invalid_argument(std::string("Rigidbody2D: ") + what + " must be a finite value >= 0");
}
}  // namespace

// World, body, queue place and velocity start from their defaults: a copied body pointer would
// leave two components driving one body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      Transform::Watcher(),
      _bodyType(other._bodyType),
      _simulated(other._simulated),
      _freezeRotation(other._freezeRotation),
      _gravityScale(other._gravityScale),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag)
{
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
    // Setting the same type again returns here, so the current contacts are not ended for nothing.
    if (_bodyType == type) return;
    _bodyType = type;
    if (_body == nullptr) return;
    _world->EndQueriedPairs(*this);  // Box2D drops the body's contacts on a type change
    _body->SetType(ToBox2D(type));
    _world->ApplyMass(*this);  // a type change resets Box2D's mass
}

void Rigidbody2D::SetSimulated(bool simulated)
{
    _simulated = simulated;
    if (_body == nullptr) return;
    if (!simulated) _world->EndQueriedPairs(*this);  // as Box2D ends the contacts of a body leaving
    _body->SetEnabled(simulated);
}

void Rigidbody2D::SetGravityScale(float scale)
{
    if (!std::isfinite(scale)) throw std::invalid_argument("Rigidbody2D: gravity scale must be finite");
    _gravityScale = scale;
    if (_body != nullptr) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze)
{
    _freezeRotation = freeze;
    if (_body == nullptr) return;
    _body->SetFixedRotation(freeze);
    _world->ApplyMass(*this);  // fixing rotation resets Box2D's mass
}

void Rigidbody2D::SetContinuous(bool continuous)
{
    _continuous = continuous;
    if (_body != nullptr) _body->SetBullet(continuous);
}

void Rigidbody2D::SetMass(float kilograms)
{
    if (!std::isfinite(kilograms) || kilograms <= 0.0f)
        throw std::invalid_argument("Rigidbody2D: mass must be a finite value > 0");
    _mass = kilograms;
    if (_body != nullptr) _world->ApplyMass(*this);
}

float Rigidbody2D::inertia() const
{
    if (_body == nullptr) return 0.0f;
    _world->Sync();
    const b2Vec2 c = _body->GetLocalCenter();
    // Box2D gives the inertia about the body's origin; the parallel axis theorem moves it to the
    // centre of mass. With inertia 20, mass 2 and centre (3, 0), the result is 20 - 2 * 9 = 2.
    return _body->GetInertia() - _body->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetDrag(float drag)
{
    RequireNonNegative(drag, "drag");
    _drag = drag;
    if (_body != nullptr) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag)
{
    RequireNonNegative(drag, "angular drag");
    _angularDrag = drag;
    if (_body != nullptr) _body->SetAngularDamping(drag);
}

Vector2 Rigidbody2D::velocity() const
{
    if (_body == nullptr) return _velocity;
    const b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity)
{
    RequireFinite(velocity, "velocity");
    _velocity = velocity;
    // Box2D ignores a velocity set on a static body, so velocity() then reads back the body's own
    // value, not the stored one.
    if (_body != nullptr) _body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const
{
    // A speed set as 90 degrees is held as about 1.571 radians and comes back as 90, apart from
    // rounding.
    return (_body != nullptr ? _body->GetAngularVelocity() : _angularVelocityRadians) * RadiansToDegrees;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    RequireFinite(degreesPerSecond, "angular velocity");
    _angularVelocityRadians = degreesPerSecond * DegreesToRadians;
    if (_body != nullptr) _body->SetAngularVelocity(_angularVelocityRadians);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode)
{
    RequireFinite(force, "force");
    // Unlike a velocity, a force given without a body is dropped, not kept for later; a non-finite
    // one still throws.
    if (_body == nullptr) return;
    _world->Sync();  // the mass must reflect the shapes as they stand now
    const b2Vec2 f(force.x, force.y);
    // An impulse changes the velocity at once by impulse / mass, so 6 on a mass of 2 adds 3 units
    // per second. A force gathers until the next step.
    if (mode == ForceMode2D::Impulse)
        _body->ApplyLinearImpulseToCenter(f, true);
    else
        _body->ApplyForceToCenter(f, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode)
{
    RequireFinite(torque, "torque");
    if (_body == nullptr) return;
    _world->Sync();  // the inertia must reflect the shapes (and their scale) as they stand now
    if (mode == ForceMode2D::Impulse)
        _body->ApplyAngularImpulse(torque, true);
    else
        _body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsSleeping() const
{
    // Without a body this is false, so IsAwake() reports true.
    return _body != nullptr && !_body->IsAwake();
}

void Rigidbody2D::WakeUp()
{
    if (_body != nullptr) _body->SetAwake(true);
}

void Rigidbody2D::Sleep()
{
    // Box2D also clears the velocities and pending forces of a body put to sleep, so waking it
    // does not resume its motion.
    if (_body != nullptr) _body->SetAwake(false);
}

Vector2 Rigidbody2D::position() const
{
    // No sync happens here: after the transform is moved by code, a live body still reports its
    // old place until the next sync.
    if (_body == nullptr) return transform()->position();
    const b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const
{
    // Box2D does not wrap its angle, so two full turns read as 720, not 0.
    return _body != nullptr ? _body->GetAngle() * RadiansToDegrees : transform()->rotation();
}

void Rigidbody2D::OnTransformChanged()
{
    // The move is only queued, so the body takes it up at the next sync.
    if (_world != nullptr) _world->QueueBody(*this);
}

void Rigidbody2D::OnEnable()
{
    // A component already in a world must not register a second time.
    if (_world != nullptr) return;
    // With no current world it stays unregistered, and the setters go on filling the fields alone.
    if (Physics2D* world = Physics2D::Current()) world->Register(*this);
}

void Rigidbody2D::OnDisable()
{
    if (_world != nullptr) _world->Unregister(*this);
}

void Rigidbody2D::OnDestroy()
{
    // Catches a component destroyed while still registered, so that the world keeps no pointer to
    // it.
    if (_world != nullptr) _world->Unregister(*this);
}
}  // namespace Engine
