#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

inline constexpr Layer kButtonLayer{8};     ///< The table's buttons.
inline constexpr Layer kItemSpawnLayer{9};  ///< The unseen area over the table that catches drags and taps.
inline constexpr Layer kPropLayer{10};      ///< Props that the player has let go.
inline constexpr Layer kHandLayer{11};      ///< The hands at the table, which a camera can leave out.

inline constexpr Layer kDragObjectLayer{12};     ///< What a finger can pick in a mini-game.
inline constexpr Layer kDragReferenceLayer{13};  ///< The unseen surface along which it is carried.
inline constexpr Layer kVacuumButtonLayer{14};
inline constexpr Layer kPopLayer{21};  ///< The stakes of the dice duel.

inline constexpr Layer kFidgetLayer{20};  ///< The sandbox's squishy.

inline constexpr std::string_view kTableTag = "Table";
inline constexpr std::string_view kDragObjectTag = "DragObject";
inline constexpr std::string_view kBeltTag = "Belt";
inline constexpr std::string_view kFireTag = "Fire";
inline constexpr std::string_view kFinishTag = "Finish";
