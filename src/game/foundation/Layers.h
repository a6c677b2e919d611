#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

inline constexpr Layer kButtonLayer{8};     ///< The table's buttons.
inline constexpr Layer kItemSpawnLayer{9};  ///< The unseen area over the table that catches drags and taps.
inline constexpr Layer kPropLayer{10};      ///< Props that the player has let go.
inline constexpr Layer kHandLayer{11};      ///< The hands at the table, which a camera can leave out.

inline constexpr std::string_view kTableTag = "Table";
