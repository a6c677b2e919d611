#pragma once

#include "engine/core/Guid.h"
#include "engine/ui/Image.h"

class Button;
class Text;

/// One choice of the item picker above it. Its button, and a video's behaviour, stand on the same object.
class ItemButtonBehaviour : public Component {
public:
    enum class Cost { Free, Coins, Video };

    struct Setup {
        Cost cost = Cost::Free;
        Ref<Image> icon;
        int coinPrice = 0;
        Ref<Text> coinText;  ///< May be empty.
    };

    explicit ItemButtonBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Init(Guid id, SpritePtr sprite);
    void OnClick();

private:
    void Awake() override;
    void OnEnable() override;
    void Pick();

    Setup _setup;
    Ref<Button> _button;
    Color _iconColor;  ///< As it was built.
    Guid _guid;
};
