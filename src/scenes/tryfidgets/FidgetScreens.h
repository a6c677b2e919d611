#pragma once

#include "scenes/kit/Place.h"

/// The sandbox's panel, its claim popup and the main menu's way in. All need the stage to be there.
struct FidgetScreens {
    static void Build();
    static GameObject& AddMenuButton(UiParent parent, const Anchoring& place);
};
