/*
 * Paints a renderer in the active skin and repaints it on SkinChanged. Both the first painting and
 * the later ones go through OnSkinChanged to ChangeSkin.
 */
#include "game/meta/skins/SkinBehaviour.h"

#include "engine/visuals/MeshRenderer.h"
#include "game/meta/skins/SkinController.h"
#include "game/props/ResourcesController.h"

// Not Awake: whoever paints the renderer by the remote settings goes first.
void SkinBehaviour::Start() {
    // Has to be read before SetPlayerSkin replaces it, since ChangeSkin takes the fallback look
    // and the overlay from it.
    _ownMaterial = GetObject().Get<MeshRenderer>()->GetMaterial();
    SetPlayerSkin();
    SkinController::SkinChanged().Subscribe(this, &SkinBehaviour::OnSkinChanged);
}

void SkinBehaviour::SetPlayerSkin() {
    OnSkinChanged(SkinController::ActiveSkin(_skinTarget), _skinTarget);
}

void SkinBehaviour::OnSkinChanged(Guid id, SkinTarget target) {
    // The event serves both targets, so changes to the other one are ignored here.
    if (target == _skinTarget) ChangeSkin(ResourcesController::Instance()->GetSkin(id));
}

void SkinBehaviour::ChangeSkin(const SkinData* skin) {
    // With no skin found for the id, the present look stays.
    if (!skin) return;
    Material material = skin->SkinMaterials.empty() ? _ownMaterial : skin->SkinMaterials.front();
    material.overlay = _ownMaterial.overlay;
    GetObject().Get<MeshRenderer>()->SetMaterial(std::move(material));
}
