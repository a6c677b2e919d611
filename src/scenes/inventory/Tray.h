#pragma once

#include "engine/core/Math.h"

class GameObject;
class InventoryPanel;

/// The tray of toys along the bottom of the trading screen. Heights are from the bottom of the screen.
struct Tray {
    static constexpr float kTop = 416;   ///< The tabs stand on it.
    static constexpr float kRowY = 270;  ///< The cards' centres.
    static constexpr Vec2 kCardSize{220, 232};
    static constexpr float kCardGap = 12;

    /// Both layouts, inactive; the panel shows the one in force.
    static InventoryPanel& Build(GameObject& canvas);
};
