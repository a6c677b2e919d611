#pragma once

/// The two colours that are sorted apart.
enum class ItemSelectionType {
    First,   ///< Green.
    Second,  ///< Red.
};
