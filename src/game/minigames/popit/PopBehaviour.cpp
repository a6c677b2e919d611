/*
 * Highlight arms a pop; ClickButton presses it and tilts the board found above it, if there is
 * one.
 */
#include "game/minigames/popit/PopBehaviour.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/popit/BoardBehaviour.h"

void PopBehaviour::Awake() {
    PopBubble::Awake();
    _board = GetObject().GetInParents<BoardBehaviour>();
}

void PopBehaviour::Highlight() {
    if (CanHighligth) ShowHighlight(true);
    CanClick = true;
}

void PopBehaviour::ClickButton() {
    Press();
    if (_board) _board->PunchRotation(GetTransform());
}
