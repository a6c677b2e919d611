#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

class GameObject;
class InventoryPanel;
class TabButtonElement;

/// The tray of toys along the bottom of the trading screen. Heights are from the bottom of the screen.
struct Tray {
    static constexpr float kTop = 416;   ///< The tabs stand on it.
    static constexpr float kRowY = 270;  ///< The cards' centres.
    static constexpr Vec2 kCardSize{220, 232};
    static constexpr float kCardGap = 12;

    /// Both layouts, inactive; the panel shows the one in force.
    static InventoryPanel& Build(GameObject& canvas);
    /// A tab that stands on a tray's top edge, `x` from its middle. The icon is optional.
    static TabButtonElement& AddTab(GameObject& strip, std::string name, float x, Vec2 size, std::string caption,
                                    std::string_view icon);
};
