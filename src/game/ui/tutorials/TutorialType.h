/*
 * Names the kinds of hint; TutorialController finds its overlays by these values.
 */
#pragma once

enum class TutorialType {
    Tap,
    Drag,
    DragAndDrop,
    WantMore,
    Accept,
    DragAndDropBlocker,
    TapSlider,
    TapToPop,
    DragToMatch,
    TapToBurn,
    TapToPopDice,
    HoldToPour,
    DragToRemove,
    DragToRotate,
    DragToScale,
};
