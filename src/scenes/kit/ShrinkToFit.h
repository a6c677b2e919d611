#pragma once

#include "engine/ui/UiComponent.h"

/// Scales its object down while it is wider than its parent.
class ShrinkToFit : public UiComponent {
protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};
