/*
 * Holds the fixed keys by which the catalogue finds its start packs, its tutorial pack and its
 * pack orders.
 */
#pragma once

/// The packs and pack orders that the game asks for by name.
struct ResourceConstants {
    // These must be spelled as Guid::ToString writes them, because the lookup compares the text
    // too.
    static constexpr char kTabSystemDefaultPackGuid[] = "c8ce393e-9eae-46e8-83b1-d16f41ea1c54";
    static constexpr char kType1DefaultPackGuid[] = "516af0ff-dc98-40a9-93b6-d73ba3292eb7";
    static constexpr char kType2DefaultPackGuid[] = "837f3b21-62f5-49cc-b10e-fd4e72d2fa52";
    static constexpr char kTabFidgetTutorialPackGuid[] = "5501544d-9add-4433-a454-784641cf5a14";

    // Each progression has two orders, one for each layout, and the tables must define all four.
    static constexpr char kIntervalProgressPackName[] = "IntervalProgressionOrder";
    static constexpr char kIntervalProgressTabSystemPackName[] = "IntervalProgressionTabSystemOrder";
    static constexpr char kConsecutiveProgressPackName[] = "ConsecutiveProgressionOrder";
    static constexpr char kConsecutiveProgressTabSystemPackName[] = "ConsecutiveProgressionTabSystemOrder";
};
