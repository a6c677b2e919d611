#pragma once

#include "engine/scene/Component.h"
#include "game/data/SkinData.h"

/// Dresses the renderer on its object in the active skin of a target.
class SkinBehaviour : public Component {
public:
    explicit SkinBehaviour(SkinTarget skinTarget) : _skinTarget(skinTarget) {}

    void SetPlayerSkin();
    /// A skin with no material is the renderer's own look. An overlay, such as the table's divider, stays on top.
    void ChangeSkin(const SkinData* skin);

private:
    void Start() override;
    void OnSkinChanged(Guid id, SkinTarget target);

    SkinTarget _skinTarget;
    Material _ownMaterial;
};
