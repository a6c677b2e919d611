#pragma once

#include "game/ui/RewardedButtonBehaviour.h"
#include "scenes/kit/Buttons.h"

/// Buttons that earn something with a video. Their owner calls `Watch` on the behaviour when the button is clicked.
struct RewardedButtons {
    struct Setup {
        std::string text;
        std::string reason;  ///< What the video is for, as analytics will name it.
        bool isReusable = false;
        Skin skin = Skins::kBlue;
        std::string name = "Accept";
    };

    /// A button with the sign of a video, and its behaviour on the same object.
    static RewardedButtonBehaviour& Make(UiParent parent, const Anchoring& place, const Setup& setup);
    /// The same for a button of any look.
    static RewardedButtonBehaviour& Attach(Button& button, std::string reason, bool isReusable = false);
};
