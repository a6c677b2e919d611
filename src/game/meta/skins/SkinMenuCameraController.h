#pragma once

#include "engine/scene/Component.h"

class SkinShopPage;
class SkinShopTabControlElement;

/// Looks at the table or the ground, by the shop's open tab, and keeps the hints away until the shop is left.
class SkinMenuCameraController : public Component {
public:
    struct Setup {
        Ref<GameObject> tableCamera;  ///< Each holds a virtual camera that outranks the level's.
        Ref<GameObject> groundCamera;
        Ref<SkinShopTabControlElement> skinShopTabControlElement;
    };

    explicit SkinMenuCameraController(Setup setup) : _setup(std::move(setup)) {}

private:
    void Awake() override;
    void OnSkinShopTabChanged(SkinShopPage& page);
    void OnSkinMenuClosed();
    void DisableCameras();

    Setup _setup;
};
