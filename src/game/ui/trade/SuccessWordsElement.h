#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/ui/trade/TradeIndicatorElement.h"

class Text;

/// A word of praise or warning that pops up when the deal changes for better or worse.
class SuccessWordsElement : public Component {
public:
    struct Setup {
        Ref<Text> successWord;            ///< On a child, inactive.
        std::array<Color, 4> textColors;  ///< From the best word to the worst.
    };

    explicit SuccessWordsElement(Setup setup) : _setup(std::move(setup)) {}

    /// From 0, the best, to 3.
    void DisplayWord(int index);
    /// Pops up the word that was shown last. The callbacks may be empty.
    void ShootRandomWord(Action onStart = {}, Action onComplete = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void ListenIfWanted();
    void OnTradeResultChanged(TradeResult previous, TradeResult current);

    Setup _setup;
};
