/*
 * Simulates particles and hands their present look to whoever draws them. Begin resets the
 * emission and fires the burst through Emit, and LateUpdate then moves, adds and removes particles
 * until nothing is left here or below. Spawn fixes a particle's random values at birth, while
 * VisitParticles works out size, colour and tumble from its age on each visit. Paint draws the
 * World and Local spaces through that visit and HalfAxes. _emitting says that more may be born,
 * and _playing that the end has not yet been reported.
 */
#include "engine/visuals/ParticleSystem.h"

#include "engine/assets/Texture.h"
#include "engine/core/Random.h"
#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/visuals/WorldPainter.h"

namespace {

struct ParticleDice : RandomStream {
    float Roll(Between range) { return Range(range.least, range.most); }

    template <class T>
    T Pick(const std::vector<T>& choices) {
        // An empty list yields a default value, so a look without shapes falls back to Dot. The
        // index relies on Range leaving out its upper bound.
        return choices.empty() ? T{} : choices[Range(0, static_cast<int>(choices.size()))];
    }

    /// Evenly spread over that belt of the sphere around +z.
    Vec3 Direction(Between degrees) {
        // Equal steps in z cover equal areas of a sphere, so drawing z rather than the angle
        // avoids crowding at the pole. Cosine falls as the angle grows, hence `most` comes first:
        // 0 to 60 degrees gives z from 0.5 to 1.
        const float z = Range(std::cos(glm::radians(degrees.most)), std::cos(glm::radians(degrees.least)));
        const float turn = Range(0.0f, 2 * kPi);
        return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(Clamp01(1 - z * z)), z};
    }
};

/// Rises from 0 to 1 over the first `share` of `progress`, fast at first.
float Ramp(float progress, float share) {
    // A share of 0 gives 1 at once, which switches the effect off. With a share of 0.5, a progress
    // of 0.25 gives 1 - 0.5 * 0.5 = 0.75.
    const float left = share > 0 ? 1 - Clamp01(progress / share) : 0;
    return 1 - left * left;
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Family()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Family()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    // Set even if nothing is born, so that LateUpdate runs and can report the end.
    _playing = true;
    // With 590 alive, a count of 30 adds only 10. A negative count adds none.
    for (int left = std::min(count, kMostParticles - ParticleCount()); left > 0; --left) _particles.push_back(Spawn());
}

void ParticleSystem::OnEnable() {
    WorldGraphic::OnEnable();
    // Begins this system alone; those below go by their own playOnEnable.
    if (_setup.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    WorldGraphic::OnDisable();
    _particles.clear();
    _playing = _emitting = false;
}

void ParticleSystem::LateUpdate() {
    if (!_playing) return;
    const float seconds = _setup.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Older particles move before new ones are added, because KeepEmitting already moves each
    // newborn by its own part of the frame.
    for (Particle& particle : _particles) Move(particle, seconds);
    if (_emitting) KeepEmitting(seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const auto isBusy = [](const Ref<ParticleSystem>& system) {
        return system->_emitting || system->ParticleCount() > 0;
    };
    // Looks at this system first, which spares gathering the family while it is busy itself.
    if (isBusy(this) || std::ranges::any_of(Family(), isBusy)) return;
    // Lowered before Stopped is raised, so a listener that calls Play again is not overruled here.
    _playing = false;
    if (_setup.destroyWhenStopped) GetObject().Destroy();
    Stopped.Raise();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return GetObject().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Begin() {
    if (!IsActiveAndEnabled()) return;
    _emitting = true;
    _elapsed = _owed = 0;
    Emit(_setup.emission.burst);
}

// The initialisers run in the order written, so moving a field also changes which random number it
// gets.
ParticleSystem::Particle ParticleSystem::Spawn() const {
    ParticleDice& dice = Slot<ParticleDice>();
    const ParticleEmission& emission = _setup.emission;
    const Vec3 place{dice.Roll({-0.5f, 0.5f}), dice.Roll({-0.5f, 0.5f}), dice.Roll({-0.5f, 0.5f})};
    const Vec3 direction = FromToRotation(kForward, emission.direction) * dice.Direction(emission.angle);
    Particle particle{.position = place * emission.box * _setup.scale,
                      .velocity = direction * dice.Roll(emission.speed),
                      .scale = _setup.scale,
                      .size = dice.Roll(_setup.look.size),
                      .roll = dice.Roll(_setup.motion.roll),
                      .spin = dice.Roll(_setup.motion.spin),
                      .flutterPhase = dice.Value(),
                      .lifetime = dice.Roll(emission.lifetime),
                      .age = 0,
                      .color = dice.Pick(_setup.look.colors),
                      .shape = dice.Pick(_setup.look.shapes)};
    if (_setup.space == ParticleSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(particle.position);
        // Only turned here, since the scale follows below; otherwise it would count twice.
        particle.velocity = transform.Rotation() * particle.velocity;
        // Local particles skip this, as Paint's matrix brings in the object's scale.
        particle.scale *= std::abs(transform.WorldScale().x);
    }
    // Speed grows with size: a setup scale of 2 on a world object scaled by 1.5 triples it.
    particle.velocity *= particle.scale;
    return particle;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.velocity.y -= _setup.motion.gravity * particle.scale * seconds;
    // Dividing, unlike subtracting a share, cannot reverse the velocity in a long frame.
    particle.velocity /= 1 + _setup.motion.drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.roll += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::KeepEmitting(float seconds) {
    const ParticleEmission& emission = _setup.emission;
    // The last frame counts only up to the end of the duration.
    const float emittingFor = emission.loop ? seconds : std::min(seconds, emission.duration - _elapsed);
    _elapsed += seconds;
    _emitting = emission.loop || _elapsed < emission.duration;
    // The fraction is carried over: a rate of 30 over 0.05 seconds earns 1.5, so one is born and
    // 0.5 stays owed. That one was due 0.5 / 30 seconds ago and is moved by as much. A rate of 0
    // never gets as far as the division.
    for (_owed += emission.rate * emittingFor; _owed >= 1; --_owed) {
        // Still pays off the debt, so a full system does not catch up with a sudden clump later.
        if (ParticleCount() == kMostParticles) continue;
        // Each was due at its own moment of the frame; born together, a jet would come in clumps.
        Move(_particles.emplace_back(Spawn()), (_owed - 1) / emission.rate);
    }
}

// The reference points into the setup or the sheet, so it must not outlive a change of the
// picture.
const std::shared_ptr<const Texture>& ParticleSystem::GetTexture() const {
    return _setup.look.picture ? _setup.look.picture : ParticleSheet::Get();
}

void ParticleSystem::VisitParticles(const std::function<void(const Appearance&)>& visit) const {
    const ParticleLook& look = _setup.look;
    const float aspect = look.picture ? static_cast<float>(look.picture->Width()) / look.picture->Height() : 1;
    for (const Particle& particle : _particles) {
        const float spent = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        // With an endSize of 3, half a life gives Lerp(1, 3, 0.75) = 2.5 times the size.
        const float size = particle.size * particle.scale * Lerp(1.0f, look.endSize, Ramp(spent, 1)) *
                           Ramp(spent, look.growIn) * Ramp(1 - spent, look.shrinkOut);
        const float tumble =
            (particle.age * _setup.motion.flutter * (0.7f + 0.6f * particle.flutterPhase) + particle.flutterPhase) * 2 *
            kPi;
        // The width swings between a quarter and the whole, so a tumbling particle never vanishes
        // edge-on. Its phase also varies the pace from 0.7 to 1.3 times.
        const float shown = _setup.motion.flutter > 0 ? Lerp(0.25f, 1.0f, std::abs(std::cos(tumble))) : 1;
        const Color color = Lerp(particle.color, look.endColor.value_or(particle.color), spent);
        visit({.position = particle.position,
               .velocity = particle.velocity,
               .size = Vec2(aspect * shown, 1) * size,
               .roll = particle.roll,
               .color = color.WithAlpha(color.a * Ramp(1 - spent, look.fadeOut)),
               .uv = look.picture ? Rect{{0, 1}, {1, 0}} : ParticleSheet::UvOf(particle.shape)});
    }
}

std::pair<Vec2, Vec2> ParticleSystem::HalfAxes(const Appearance& particle, Vec2 velocity) const {
    const float roll = glm::radians(particle.roll);
    const float streak = glm::length(velocity) * _setup.motion.streak;
    // A drop's tip trails behind it.
    const Vec2 up = streak > 0 ? -glm::normalize(velocity) : Vec2(-std::sin(roll), std::cos(roll));
    // A size of 0.2 at speed 4 with a streak of 0.05 becomes 0.2 + 4 * 0.05 = 0.4 long.
    return {Vec2(up.y, -up.x) * (particle.size.x / 2), up * ((particle.size.y + streak) / 2)};
}

void ParticleSystem::Paint(WorldPainter& painter) const {
    if (_particles.empty() || _setup.space == ParticleSpace::Interface) return;
    const Mat4 toWorld = _setup.space == ParticleSpace::Local ? GetTransform().LocalToWorld() : Mat4(1);
    const WorldPainter::Plane view = painter.PlaneOf(toWorld, true);
    const std::shared_ptr<const Texture>& texture = GetTexture();
    VisitParticles([&](const Appearance& particle) {
        // The 0 keeps the object's position out of a direction.
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        const auto [right, up] =
            HalfAxes(particle, {glm::dot(velocity, painter.CameraRight()), glm::dot(velocity, painter.CameraUp())});
        // Stepping towards the camera keeps a particle whole that would otherwise cut into the surface it lies on.
        const float radius = glm::length(view.up) * particle.size.y / 2;
        const Vec3 center = MoveTowards(Vec3(toWorld * Vec4(particle.position, 1)), painter.CameraPosition(), radius);
        painter.DrawQuad(texture, {.center = center,
                                   .right = view.At(right) - view.origin,
                                   .up = view.At(up) - view.origin,
                                   .uv = particle.uv,
                                   .color = particle.color,
                                   .glow = _setup.look.glow});
    });
}
