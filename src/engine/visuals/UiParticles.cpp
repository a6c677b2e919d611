/*
 * Draws a system's particles as stamps on the canvas. Size, colour and texture come from the
 * system, and the velocity's x and y serve directly as the direction in the canvas plane.
 */
#include "engine/visuals/UiParticles.h"

#include "engine/ui/paint/UiPainter.h"
#include "engine/visuals/ParticleSystem.h"

void UiParticles::Paint(UiPainter& painter, const Rect& /*rect*/) const {
    if (!_system || _system->ParticleCount() == 0) return;
    const std::shared_ptr<const Texture>& texture = _system->GetTexture();
    _system->VisitParticles([&](const ParticleSystem::Appearance& particle) {
        const auto [right, up] = _system->HalfAxes(particle, particle.velocity);
        painter.DrawStamp(texture, {particle.position, right, up, particle.uv, particle.color});
    });
}
