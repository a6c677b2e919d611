#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class Text;

/// Counts down to a board's end by the server's clock, and then keeps its last text.
class RemainingTimeElement : public Component {
public:
    struct Setup {
        Ref<Text> text;
        bool showRemainingText = false;
    };

    explicit RemainingTimeElement(Setup setup) : _setup(std::move(setup)) {}

    /// "02:00:07", or "59:03" under an hour.
    static std::string ClockText(TimeSpan left);

    void Initialize(DateTime expireDate);

private:
    void Update() override;

    Setup _setup;
    DateTime _expireDate;
};
