#pragma once

#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Palette.h"

/// The four colours of a widget, and the styles made from them.
struct Skin {
    Color top;
    Color bottom;
    Color lip;
    Color outline;

    static constexpr Skin Hex(uint32_t top, uint32_t bottom, uint32_t lip, uint32_t outline) {
        return {Color::Hex(top), Color::Hex(bottom), Color::Hex(lip), Color::Hex(outline)};
    }

    ShapeStyle PanelStyle(float radius = 68, float lipHeight = 16) const;
    /// Rounded and lipped in proportion to its height; a low one is a pill.
    ShapeStyle ButtonStyle(float height) const;
    ShapeStyle TabStyle() const;
    /// White letters with this skin's outline; ink on the white skin.
    TextInk Lettering() const;
    /// Golden letters with this skin's outline.
    TextInk GoldLettering() const;
};

struct Skins {
    static constexpr Skin kGreen = Skin::Hex(0x86F06A, 0x32C954, 0x1E9E45, 0x17703A);
    static constexpr Skin kGold = Skin::Hex(0xFFE45C, 0xFFB01F, 0xE5850F, 0x9A5210);
    static constexpr Skin kBlue = Skin::Hex(0x6FD6FF, 0x3A9CFF, 0x2673DB, 0x234A9E);
    static constexpr Skin kPurple = Skin::Hex(0xBE92FF, 0x8A5CF5, 0x6A3FD1, 0x4A2A7A);
    static constexpr Skin kPink = Skin::Hex(0xFF9AC8, 0xFF5C9E, 0xDB3B80, 0x8F2260);
    static constexpr Skin kRed = Skin::Hex(0xFF8C98, 0xFF4D6A, 0xD92F52, 0x8F1F45);
    static constexpr Skin kWhite = Skin::Hex(0xFFFFFF, 0xF4EDFF, 0xCDBBF2, 0x4A2A7A);
    static constexpr Skin kGrey = Skin::Hex(0xDCD9E6, 0xB4AFC6, 0x948EAB, 0x625B7D);
    // Cards for what coins buy and for what a video gives.
    static constexpr Skin kCream = Skin::Hex(0xFFFFFF, 0xFFEDB0, 0xF2CE7E, 0x4A2A7A);
    static constexpr Skin kIce = Skin::Hex(0xFFFFFF, 0xCDEEFF, 0xA2CDF2, 0x4A2A7A);
};
