#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/minigames/popit/PopBubble.h"

/// Makes a playable board of a recipe with `"playable":true`. The board lies face up on its root, its top row towards
/// +z, and spans about two units by two and a half. Only its pops have colliders.
///
/// Each pop is an upright object named "Pop" at the centre of its bubble's base. Its local position is in the plane of
/// the board: x to the right and y towards the player.
class BoardBuilder {
public:
    /// Puts the component that plays the pop on its object.
    using AddPop = std::function<PopBubble&(GameObject& pop, PopBubble::Setup parts)>;

    /// A whole board: a BoardBehaviour over PopBehaviours.
    static void Build(GameObject& root, std::string_view model);

    /// All but the root's component, for another kind of board. Gives the number of pops in each row.
    static std::vector<int> AddBodyAndPops(GameObject& root, std::string_view model,
                                           const AddPop& addPop = AddPlainPop);

private:
    static PopBubble& AddPlainPop(GameObject& pop, PopBubble::Setup parts);
};
