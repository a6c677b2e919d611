#pragma once

#include "game/ui/panels/InGamePanelParams.h"
#include "sdk/navigation/PanelView.h"

class ItemPickerElement;
class MegaPopItMovingCoinAnimator;
class MegaPopItTimer;
class PopItProgress;
class SuccessWordsElement;
class Text;

/// Shown during play: the level's number, the trade's meters, and the elements that mini-games use.
class InGamePanel : public PanelView {
public:
    struct Setup {
        Ref<Text> levelText;
        Ref<GameObject> goIndicatorPanel;  ///< The trade meter.
        Ref<GameObject> goProfitProgress;
        Ref<GameObject> rewardedBubble;
        Ref<SuccessWordsElement> successWordsElement;
        Ref<PopItProgress> popProgress;
        Ref<MegaPopItTimer> megaTimer;
        Ref<MegaPopItMovingCoinAnimator> megaMovingCoinAnimator;
        Ref<ItemPickerElement> itemPicker;
    };

    explicit InGamePanel(Setup setup) : _setup(std::move(setup)) {}

    /// The scene's one, open or not.
    static InGamePanel& Find();

    void Open(const std::shared_ptr<PanelParams>& params) override;

    /// The elements that levels work themselves.
    const Setup& Elements() const { return _setup; }

private:
    Setup _setup;
    std::shared_ptr<InGamePanelParams> _inGameParams;  ///< Of the last open that had them.
};
