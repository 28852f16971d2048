/*
 * Simulates bursts of particles and hands them to the draw list. Play resets the effect and emits
 * a burst; Update passes the frame time to Simulate, which moves particles, removes expired ones
 * and starts the next cycle when looping. AppendDraws works out size and colour from each
 * particle's age, so neither is stored as it changes.
 */
#include "engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GamePause.h"
#include "engine/Random.h"
#include "engine/Rendering/DrawList.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
constexpr float Gravity = 9.81f;  // units/s^2
constexpr float Drag = 2.5f;      // fraction of speed lost per second
constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace

// Copies the settings and shares the sprite, but not the running state: the copy starts with no
// particles and not emitting.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other), _main(other._main), _sprite(other._sprite), _playOnAwake(other._playOnAwake)
{
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    // An effect still emitting when enabled again carries on instead of restarting.
    if (_playOnAwake && !_emitting) Play();
}

void ParticleSystem::Update()
{
    // Effects play on the battlefield: a game pause freezes them where they are.
    if (GamePause::IsPaused()) return;
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play()
{
    _particles.clear();
    _time = 0.0f;
    _emitting = true;
    EmitBurst();
}

void ParticleSystem::Stop()
{
    _emitting = false;
}

void ParticleSystem::Clear()
{
    _particles.clear();
}

void ParticleSystem::EmitBurst()
{
    const Vector3 origin = transform() != nullptr ? transform()->position() : Vector3();
    const int room = std::max(0, _main.maxParticles - static_cast<int>(_particles.size()));
    // With 490 particles alive and a limit of 500, a burst of 24 emits 10.
    const int count = std::min(std::max(_main.burstCount, 0), room);
    for (int i = 0; i < count; ++i)
    {
        Particle p;
        // Each particle takes five random draws in a fixed order; changing their number or order
        // changes seeded runs.
        const float angle = Random::Range(0.0f, 360.0f) * DegreesToRadians;
        const float speed = _main.startSpeed * Random::Range(0.4f, 1.0f);
        p.position = origin;
        p.velocity = Vector3(std::cos(angle) * speed, std::sin(angle) * speed, 0.0f);
        // The floor keeps lifetime above zero, since age is divided by it.
        p.lifetime = std::max(_main.startLifetime * Random::Range(0.6f, 1.0f), 1e-3f);
        p.size = _main.startSize;
        p.rotation = Random::Range(0.0f, 360.0f);
        p.angularVelocity = Random::Range(-180.0f, 180.0f);
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaSeconds)
{
    if (deltaSeconds <= 0.0f) return;
    // From a step of 0.4 s on, 1 - 2.5 * 0.4 reaches 0; without the limit, longer steps would
    // reverse the velocity.
    const float damping = std::max(0.0f, 1.0f - Drag * deltaSeconds);
    for (Particle& p : _particles)
    {
        p.age += deltaSeconds;
        p.velocity = p.velocity * damping;
        p.velocity.y -= Gravity * _main.gravityModifier * deltaSeconds;
        p.position += p.velocity * deltaSeconds;
        p.rotation += p.angularVelocity * deltaSeconds;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());

    // Comes after the movement, so particles already out live on once emitting ends.
    if (!_emitting) return;
    _time += deltaSeconds;
    if (_time >= _main.duration)
    {
        if (_main.loop && _main.duration > 0.0f)
        {
            // Keeps the overshoot: 1.1 s into a 1 s cycle continues at 0.1. A step spanning
            // several cycles still emits one burst.
            _time = std::fmod(_time, _main.duration);
            EmitBurst();
        }
        else
        {
            _time = _main.duration;
            _emitting = false;
        }
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    Color c = _main.startColor;
    c.a *= std::clamp(1.0f - particle.age / particle.lifetime, 0.0f, 1.0f);
    return c;
}

void ParticleSystem::AppendDraws(DrawList& list, const Camera& camera) const
{
    const DrawList::SortKey key{sortingLayerValue(), sortingOrder(), transform()->position().z,
                                GetInstanceID()};
    for (const Particle& p : _particles)
    {
        // Particles shrink to half their size over their life.
        const float size = p.size * (1.0f - 0.5f * std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
        list.AddWorldParticle(camera, p.position, size, p.rotation, _sprite.get(), ColorOf(p), key, this);
    }
}
}  // namespace Engine
