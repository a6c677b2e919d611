#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class MegaPopItTimer;

/// Presses the mega pops under the pointer, from the first touch until the time is up.
class MegaPopItPlayerBehaviour : public Component {
public:
    struct Setup {
        Ref<Transform> trail;
        float trailDistance = 5;  ///< From the camera.
    };

    explicit MegaPopItPlayerBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// Starts to listen.
    void Init();

private:
    void OnDestroy() override;
    void OnPointerDown(Vec2 position);
    void OnDragging(Vec2 position, Vec2 delta);
    void Touch(Vec2 position);
    void OnTimeOut();

    Setup _setup;
    Ref<MegaPopItTimer> _timer;  ///< From the first touch on.
};
