#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Text;

enum class CoinBarPos { None, CoinBarLeft, CoinBarRight };

/// The coin counter: counts to the stored amount, and shakes when the player cannot afford something.
class CurrencyElement : public Component {
public:
    struct Setup {
        Ref<Text> currencyText;
        Ref<Transform> coinContainer;
        Ref<Transform> tweenLeftParent;
        Ref<Transform> tweenRightParent;
        Ref<Transform> coinTarget;
    };

    explicit CurrencyElement(Setup setup) : _setup(std::move(setup)) {}

    /// Where flying coins aim.
    Ref<Transform> CoinTarget() const { return _setup.coinTarget; }

    void UpdateCoin();
    void ShakeElement();
    void TweenLeftCoinView();
    void TweenRightCoinView();

private:
    void Start() override;
    void Show(int coins);
    void Slide(CoinBarPos side, float distance, Ease ease, Ref<Transform> restingPlace);

    Setup _setup;
    CoinBarPos _coinBarPos = CoinBarPos::None;
    int _currentCoin = 0;  ///< What the counter shows at rest.
};
