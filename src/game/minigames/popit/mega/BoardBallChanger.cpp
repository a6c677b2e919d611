/*
 * Lays one list of pops out like another, pairing them by index, and copies or replaces their
 * materials on request.
 */
#include "game/minigames/popit/mega/BoardBallChanger.h"

#include "engine/scene/GameObject.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

MeshRenderer& RendererOf(const Transform& pop) {
    return *pop.GetObject().GetInChildren<MeshRenderer>();
}

}  // namespace

void BoardBallChanger::ChangeIt() {
    // With the reference points at x 10 and x 2 the offset is 8, so a normal pop at x 3 puts its
    // partner at x 11.
    const Vec3 offset = _setup.firstReferencePoint->Position() - _setup.secondReferencePoint->Position();
    for (size_t index = 0; index < _setup.normalPops.size(); ++index) {
        const Transform& normal = *_setup.normalPops[index];
        Transform& mega =
            _setup.megaPops.at(index)->SetPosition(normal.Position() + offset).SetLocalScale(_setup.scale);
        if (_setup.includeMaterial) RendererOf(mega).SetMaterial(RendererOf(normal).GetMaterial());
    }
}

void BoardBallChanger::ChangeMats() {
    for (const Ref<Transform>& pop : _setup.megaPops) RendererOf(*pop).SetMaterial(_setup.material);
}
