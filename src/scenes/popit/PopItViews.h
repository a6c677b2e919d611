#pragma once

class GameObject;
class MegaPopItMovingCoinAnimator;
class MegaPopItTimer;
class PopItProgress;

/// What the pop-it levels show in the interface. The elements of the in-game panel start hidden.
struct PopItViews {
    static PopItProgress& BuildProgress(GameObject& panel);
    static MegaPopItTimer& BuildTimer(GameObject& panel);
    static MegaPopItMovingCoinAnimator& BuildCoinFlights(GameObject& panel);

    static void BuildPremiumPopup(GameObject& screen);
};
