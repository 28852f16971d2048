#pragma once

#include <memory>
#include <vector>

#include "engine/Rendering/Color.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Vector3.h"

namespace Engine
{
/// A one-shot (or looping) burst of quads that fly out from the object, slow down, shrink and fade. Every
/// particle's direction, speed, lifetime and spin come from Engine::Random, so a seeded run repeats exactly.
/// Particles live in world space: moving the object after the burst does not drag them along.
class ParticleSystem final : public Renderer
{
public:
    /// Settings of the whole effect (times in seconds, sizes in world units, speeds in units per second).
    struct MainModule
    {
        /// Length of one cycle of the effect; a burst is emitted at the start of each cycle.
        float duration = 1.0f;
        bool loop = false;
        /// Longest life of a particle (each lives 60..100 % of it).
        float startLifetime = 0.6f;
        /// Fastest launch speed (each gets 40..100 % of it).
        float startSpeed = 4.0f;
        /// Edge length of a particle at launch.
        float startSize = 0.25f;
        Color startColor = Color::white();
        /// Multiplies world gravity (9.81 units/s^2 downwards); 0 for none.
        float gravityModifier = 0.0f;
        /// Particles emitted per burst.
        int burstCount = 24;
        /// Upper bound of live particles.
        int maxParticles = 500;
    };

    struct Particle
    {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.25f;
        float rotation = 0.0f;         // degrees
        float angularVelocity = 0.0f;  // degrees per second
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }

    /// Particles are drawn with this image tinted by the particle's colour, or as plain squares without one.
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    /// Start as soon as the object becomes active.
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Starts (or restarts) the effect: clears live particles and emits the first burst now.
    void Play();
    /// Stops emitting; particles already out finish their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();

    /// Emitting, or particles still alive.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    bool isEmitting() const { return _emitting; }
    /// Seconds into the current cycle.
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    /// A particle's colour now: the start colour fading to transparent over its life.
    Color ColorOf(const Particle& particle) const;

    /// Advances the effect by deltaSeconds (the component's Update does this with the frame's delta).
    void Simulate(float deltaSeconds);

    void AppendDraws(DrawList& list, const Camera& camera) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void EmitBurst();

    MainModule _main;
    std::shared_ptr<Sprite> _sprite;
    bool _playOnAwake = false;
    bool _emitting = false;
    float _time = 0.0f;
    std::vector<Particle> _particles;
};
}  // namespace Engine
