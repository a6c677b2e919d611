/*
 * Sets up the table when it wakes and turns it on request. Awake publishes the table's transform
 * for the static methods, picks one button set and one table model by the settings, and hands each
 * character its buttons. Rotate180 works on the published transform, so the table must have woken
 * first.
 */
#include "game/trading/TableBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/data/GameConfig.h"
#include "game/trading/CharacterBehaviour.h"
#include "game/trading/TableButtons.h"

namespace {

constexpr Color kWhiteTop{0.8666667f, 0.8947963f, 1, 1};
constexpr Color kPinkTop{1, 0.6462264f, 0.9557783f, 1};

struct CurrentTable {
    Ref<Transform> transform;
};

}  // namespace

void TableTop::Paint() const {
    Material& material = renderer->EditMaterial();
    // Null clears the overlay, which leaves the top undivided.
    material.overlay.texture = GameConfig::DividedTableTextureEnabled() ? dividedTexture : nullptr;
    material.color = GameConfig::WhiteTableEnabled() ? kWhiteTop : kPinkTop;
}

Ref<Transform> TableBehaviour::TableTransform() {
    return Slot<CurrentTable>().transform;
}

void TableBehaviour::Rotate180(float duration, Owner owner, Action rotateCompletedCallback) {
    // The turn is added to the current rotation, so a second one brings the table back round.
    Tweens::Rotate(TableTransform(), Vec3(0, 180, 0), duration, RotateMode::Additive)
        .SetEase(Ease::InOutCubic)
        .SetUnscaled()
        .OnComplete(owner, std::move(rotateCompletedCallback));
}

void TableBehaviour::Awake() {
    Slot<CurrentTable>().transform = GetTransform();

    const ButtonSet& buttons = GameConfig::CuteButtonsEnabled() ? _setup.sphereButtons : _setup.squareButtons;
    SetButtons(buttons.player, *_setup.player);
    SetButtons(buttons.opponent, *_setup.opponent);
    buttons.playerTexts->SetActive(true);

    const bool metaGame = GameConfig::MetaGameEnabled();
    _setup.defaultTable.object->SetActive(!metaGame);
    _setup.metaGameTable.object->SetActive(metaGame);
    // Both tops are painted, though only one model is shown.
    _setup.defaultTable.top.Paint();
    _setup.metaGameTable.top.Paint();
}

void TableBehaviour::SetButtons(const Buttons& buttons, CharacterBehaviour& character) {
    for (const auto& button : buttons) {
        if (button.As<ApproveButtonBehaviour>()) {
            character.ApproveButton = button;
        } else if (button.As<RequestButtonBehaviour>()) {
            character.RequestButton = button;
        } else if (button.As<RejectButtonBehaviour>()) {
            character.RejectButton = button;
        } else {
            // Any other kind, such as RewardedApproveButtonBehaviour, which does not derive from
            // ApproveButtonBehaviour, gets no owner and stays inactive.
            continue;
        }
        // PlayerController accepts a touch only if this owner is its player.
        button->SetOwner(character);
        button->GetObject().SetActive(true);
    }
}
