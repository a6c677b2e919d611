#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/sort/ItemSelectionType.h"

/// A push button that selects the colour to suck up. Its first child is the cap.
class VacuumButtonBehaviour : public Component {
public:
    enum class ButtonColor { Green, Red };

    struct Setup {
        ButtonColor color = ButtonColor::Green;
    };

    explicit VacuumButtonBehaviour(Setup setup) : _color(setup.color) {}

    ItemSelectionType SelectionType() const { return static_cast<ItemSelectionType>(_color); }
    void Press();

private:
    ButtonColor _color;
};
