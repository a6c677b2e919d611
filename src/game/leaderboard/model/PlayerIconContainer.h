#pragma once

#include <memory>
#include <vector>

class Texture;

/// The avatars that players choose from.
struct PlayerIconContainer {
    int Count() const { return static_cast<int>(Icons.size()); }
    bool Contains(int index) const { return index >= 0 && index < Count(); }
    /// Throws for an index out of range.
    const std::shared_ptr<const Texture>& Item(int index) const { return Icons.at(index); }
    /// An index, the same for a seed on every device.
    int GetRandomIcon(int seed) const;
    /// The index to show for a chosen one. An avatar this catalogue does not have, perhaps from a newer version of the
    /// game, shows as the seed's.
    int ShownIndex(int chosen, int seed) const { return Contains(chosen) ? chosen : GetRandomIcon(seed); }

    std::vector<std::shared_ptr<const Texture>> Icons;
};
