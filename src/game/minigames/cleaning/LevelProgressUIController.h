#pragma once

#include "engine/core/Scope.h"
#include "engine/scene/Component.h"

class Graphic;
class IProgressLevel;

/// The bar itself.
struct ProgressElement {
    Ref<GameObject> parentContainer;
    Ref<Graphic> fillImage;
};

/// Shows the progress of a level that reports any, and completes that level when the bar is full.
class LevelProgressUIController : public Component {
public:
    explicit LevelProgressUIController(ProgressElement element) : _progressElement(std::move(element)) {}

private:
    void OnEnable() override;
    void OnDisable() override { Reset(); }
    void OnProgressChanged(IProgressLevel& level, float progress);
    void Reset();

    ProgressElement _progressElement;
    Scope _following;
};
