#pragma once

#include <cstdint>

/// One of 32 groups that rays and cameras can pick out. The game names its own: `constexpr Layer kPropLayer{8}`.
enum class Layer : std::uint8_t { Default };

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<int>(layers)) | ...);
}
