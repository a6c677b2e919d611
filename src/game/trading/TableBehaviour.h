#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class BaseButtonBehaviour;
class CharacterBehaviour;
class GameObject;
class MeshRenderer;
class Texture;

/// A table's top, which the remote settings colour and divide.
struct TableTop {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<const Texture> dividedTexture;

    void Paint() const;
};

/// The table of a trading level. On waking it takes on the look that the remote settings ask for and hands each side
/// its buttons.
class TableBehaviour : public Component {
public:
    using Buttons = std::vector<Ref<BaseButtonBehaviour>>;

    /// All of it inactive until it is chosen.
    struct ButtonSet {
        Buttons player;
        Buttons opponent;
        Ref<GameObject> playerTexts;
    };

    struct TableModel {
        Ref<GameObject> object;
        TableTop top;
    };

    struct Setup {
        Ref<CharacterBehaviour> player;
        Ref<CharacterBehaviour> opponent;
        ButtonSet sphereButtons;
        ButtonSet squareButtons;
        TableModel defaultTable;
        TableModel metaGameTable;
    };

    explicit TableBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// The parent of the props on the table. Empty outside a trading level.
    static Ref<Transform> TableTransform();
    /// A half turn, on real time.
    static void Rotate180(float duration, Owner owner, Action rotateCompletedCallback);

private:
    void Awake() override;
    static void SetButtons(const Buttons& buttons, CharacterBehaviour& character);

    Setup _setup;
};
