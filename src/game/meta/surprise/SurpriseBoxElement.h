#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class Image;
class ParticleSystem;
class Text;
struct SurpriseBoxData;

/// One chest of a surprise box. Closed, it wriggles now and then; open, it shows its coins or its board.
class SurpriseBoxElement : public Component {
public:
    struct Setup {
        Ref<Button> button;
        Ref<GameObject> chestImageContainer;  ///< The closed look.
        Ref<Transform> chestImage;
        Ref<GameObject> rewardedBackground;  ///< This and the next mark a chest that takes a video.
        Ref<GameObject> adImage;
        Ref<GameObject> coinContainer;
        Ref<Text> amountText;
        Ref<GameObject> itemContainer;
        Ref<Image> thumbnailImage;
        Ref<ParticleSystem> glowParticle;
        float shakeWaitTime = 0;  ///< Seconds before it first wriggles.
    };

    static constexpr float kOpeningSeconds = 0.25f;

    explicit SurpriseBoxElement(Setup setup) : _setup(std::move(setup)) {}

    void Initialize(std::shared_ptr<SurpriseBoxData> data);
    const SurpriseBoxData& BoxData() const { return *_boxData; }
    bool IsOpened() const { return _isOpened; }

    void OpenBox();
    /// Rocks a closed chest, to say no.
    void Shake();

    Event<SurpriseBoxElement&> BoxSelected;

private:
    void Awake() override;
    void Toggle(bool opened);
    Routine Wriggle();

    Setup _setup;
    std::shared_ptr<SurpriseBoxData> _boxData;
    bool _isOpened = false;
};
