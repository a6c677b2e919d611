#pragma once

#include "game/props/slider/BaseItemSliderController.h"

class ScrollView;

/// A tray's empty row of cards, with its arrows and its bar.
struct CardRow {
    explicit CardRow(GameObject& page);

    void BindArrows(BaseItemSliderController& controller) const;

    BaseItemSliderController::Setup parts;
    Ref<ScrollView> view;
};
