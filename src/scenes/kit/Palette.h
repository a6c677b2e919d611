#pragma once

#include "engine/core/Color.h"

/// The colours that belong to no skin. There is no black, and grey is only for what is switched off.
struct Palette {
    static constexpr Color kInk = Color::Hex(0x4A2A7A);
    static constexpr Color kSoftInk = Color::Hex(0x7D58BC);
    static constexpr Color kShadow = kInk.WithAlpha(0.32f);
    static constexpr Color kDimming = Color::Hex(0x2E1760, 0.72f);
    static constexpr Color kWell = Color::Hex(0xE6DBFB);  ///< A hollow in a white panel.
    static constexpr Color kTrayTop = Color::Hex(0x8560EE);
    static constexpr Color kTrayBottom = Color::Hex(0x6540CF);
    static constexpr Color kReject = Color::Hex(0xFF4D6A);
    static constexpr Color kMore = Color::Hex(0xFFB61F);
    static constexpr Color kApprove = Color::Hex(0x35D05F);
    static constexpr Color kRainbow[] = {Color::Hex(0xFF5C7A), Color::Hex(0xFFA53D), Color::Hex(0xFFE04A),
                                         Color::Hex(0x5FDD7B), Color::Hex(0x4DB8FF)};
};
