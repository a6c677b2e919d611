#pragma once

#include "engine/scene/Component.h"

class Text;
class Toggle;

/// Lights a board's tab up while its toggle is on.
class LeaderboardToggleElement : public Component {
public:
    struct Setup {
        Ref<Toggle> toggle;
        Ref<GameObject> activeBackGround;
        Ref<Text> activeText;
    };

    explicit LeaderboardToggleElement(Setup setup) : _setup(std::move(setup)) {}

    /// With whether it is now on.
    static Event<LeaderboardToggleElement&, bool>& Clicked();

private:
    void OnAttached() override;
    void Show();
    void ToggleClicked();

    Setup _setup;
};
