#pragma once

#include "sdk/navigation/PopupView.h"

class LeaderboardProgressElement;

/// Shows a climb in the league, and then closes by itself.
class LeaderboardProgressPopupUlmar : public PopupView {
public:
    struct Setup {
        Ref<LeaderboardProgressElement> element;
        float closingDelay = 1;  ///< Seconds.
    };

    explicit LeaderboardProgressPopupUlmar(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<PopupParams>& params) override;
    void OnOpened() override;

private:
    Routine ClimbAndClose();

    Setup _setup;
};
