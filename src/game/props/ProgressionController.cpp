/*
 * Carries a pack from the end of a level to the player. The subclass picks one in LevelCompleted,
 * QueueOffer holds it until the game over panel closes, and UnlockPack shows it. On the answer it
 * becomes the last pack, then its claim is recorded, then the caller's callback runs. The last
 * pack sits in one slot that all controllers share.
 */
#include "game/props/ProgressionController.h"

#include "engine/core/Slot.h"
#include "game/flow/InGameController.h"
#include "game/meta/levelend/GameOverPanel.h"
#include "game/props/ItemController.h"

namespace {

struct LastPack {
    bool isNew = false;
    std::vector<Guid> props;
};

}  // namespace

bool ProgressionController::PackageUnlocked() {
    return std::exchange(Slot<LastPack>().isNew, false);
}

const std::vector<Guid>& ProgressionController::TargetPackGuid() {
    return Slot<LastPack>().props;
}

void ProgressionController::UnlockedNewPackage(const PropPack& pack) {
    // Replaces the whole record, so the props of the pack before do not stay in the list.
    Slot<LastPack>() = {.isNew = true};
    for (const PropData* prop : pack.Definitions()) Slot<LastPack>().props.push_back(prop->ID());
}

void ProgressionController::Initialize() {
    InGameController::GameEnding().Subscribe(this, &ProgressionController::LevelCompleted);
}

void ProgressionController::Dispose() {
    InGameController::GameEnding().UnsubscribeAll(this);
}

void ProgressionController::QueueOffer(const PropPack* pack) {
    if (pack) GameOverPanel::ExecuteAfterClosing(this, [this, pack] { UnlockPack(*pack); });
}

void ProgressionController::UnlockPack(const PropPack& pack, Action onClosed) {
    const Ref<ProgressionController> self = this;
    // The callback holds the pack by reference, so the pack must still exist when the player
    // answers; those of the catalogue do.
    ItemController::Instance()->AddPack(&pack, [self, &pack, onClosed](bool /*accepted*/) {
        UnlockedNewPackage(pack);
        self->RecordClaim(pack);
        if (onClosed) onClosed();
    });
}
