#pragma once

#include "scenes/kit/Place.h"

class MetaGameButtonElement;

/// The three upgrade buttons, with their controller on the screen itself, and the way back to the level.
void BuildMetaGamePanel(GameObject& screen, MetaGameButtonElement& door);
void BuildPetPopup(GameObject& screen);
/// The main menu's way into the room.
GameObject& AddRoomButton(UiParent parent, const Anchoring& place);
