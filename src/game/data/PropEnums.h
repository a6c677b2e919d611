#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// On a prop's definition, how it is obtained; on an owned entry, whether it is usable or how it gets unlocked.
/// Saves and remote lists hold these numbers.
enum class UnlockType : std::int32_t { Unlocked, Pack, Coin, Rewarded };

enum class ItemRank : std::int32_t { Bronze, Silver, Gold, Diamond };

/// The tabs of the tab layout.
enum class PropCategory : std::int32_t { Popit, Spinner, Cute, Tech };

/// Tiers within a rank, counted from 1.
inline constexpr int kTierCount = 3;

inline constexpr std::array<std::string_view, 4> kUnlockTypeNames{"Unlocked", "Pack", "Coin", "Rewarded"};
inline constexpr std::array<std::string_view, 4> kItemRankNames{"Bronze", "Silver", "Gold", "Diamond"};
inline constexpr std::array<std::string_view, 4> kPropCategoryNames{"Popit", "Spinner", "Cute", "Tech"};
