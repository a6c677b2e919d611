#pragma once

#include <vector>

#include "sdk/navigation/PopupView.h"

class ItemPackElement;

/// Shows the pack from a rewarded bubble, whose video has been watched already.
class BubbleItemPackPopup : public PopupView {
public:
    struct Setup {
        std::vector<Ref<ItemPackElement>> itemPackElements;
    };

    explicit BubbleItemPackPopup(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<PopupParams>& params) override;
    void Claim() { CloseWith(true); }
    void CloseWith(bool success);

private:
    Setup _setup;
};
