#pragma once

#include <functional>
#include <vector>

#include "engine/visuals/ParticleStyle.h"
#include "engine/visuals/WorldGraphic.h"

enum class ParticleSpace {
    World,      ///< Particles stay behind when the object moves.
    Local,      ///< They move with it.
    Interface,  ///< They move with it, and the UiParticles beside the system draws them.
};

/// Emits and moves small sprites. It runs with or without a screen, and draws its random numbers from a stream of
/// its own, so effects never change how a game goes. Play, Stop and Clear reach the systems below it too.
class ParticleSystem : public WorldGraphic {
public:
    struct Setup {
        ParticleEmission emission;
        ParticleMotion motion;
        ParticleLook look;
        ParticleSpace space = ParticleSpace::World;
        float scale = 1;  ///< Of every length; the object's scale counts as well.
        bool playOnEnable = false;
        bool destroyWhenStopped = false;  ///< Its whole object.
        bool unscaledTime = false;
    };

    /// One particle as it looks now, in the space that it is simulated in.
    struct Appearance {
        Vec3 position;
        Vec3 velocity;
        Vec2 size;
        float roll;  ///< Degrees, anticlockwise.
        Color color;
        Rect uv;
    };

    static constexpr int kMostParticles = 600;

    explicit ParticleSystem(Setup setup) : _setup(std::move(setup)) {}

    /// Starts over, with the burst; particles that are alive fly on. Does nothing while inactive.
    void Play();
    /// Ends the emission; particles that are alive fly on.
    void Stop();
    /// Removes every particle.
    void Clear();
    /// Adds particles to this system alone.
    void Emit(int count);

    /// From Play or Emit until Stopped.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Changes hold for particles born from then on.
    Setup& EditSetup() { return _setup; }

    const std::shared_ptr<const Texture>& GetTexture() const;
    void VisitParticles(const std::function<void(const Appearance&)>& visit) const;
    /// Half a particle's width and height as vectors of a plane, in which it moves with `velocity`.
    std::pair<Vec2, Vec2> HalfAxes(const Appearance& particle, Vec2 velocity) const;
    void Paint(WorldPainter& painter) const override;

    /// The emission is over and the last particle is gone, here and below. Not raised by switching the system off.
    Event<> Stopped;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float scale;
        float size;
        float roll;
        float spin;
        float flutterPhase;
        float lifetime;
        float age;
        Color color;
        ParticleShape shape;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Ref<ParticleSystem>> Family() const;
    void Begin();
    Particle Spawn() const;
    void Move(Particle& particle, float seconds) const;
    void KeepEmitting(float seconds);

    Setup _setup;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _owed = 0;  ///< The part of a particle that the rate has earned.
    bool _playing = false;
    bool _emitting = false;
};
