#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/foundation/NumberAnimator.h"

class Text;

/// A money label that rolls to each new amount. It is blank until it is given its first.
class MoneyIndicator : public Component {
public:
    struct Setup {
        Ref<Text> text;
        Ref<Transform> movingMoneyTarget;  ///< Where flying coins aim.
    };

    explicit MoneyIndicator(Setup setup) : _setup(std::move(setup)) {}

    Ref<Transform> MovingMoneyTarget() const { return _setup.movingMoneyTarget; }
    void InitializeValue(int money);
    void UpdateValue(int money);

private:
    void Update() override;
    void Show();

    Setup _setup;
    std::optional<NumberAnimator> _numberAnimator;
};
