/*
 * Picks the pack that each progression offers as a level ends, and stores its claim. The pick goes
 * to QueueOffer, which ignores null, and comes back through RecordClaim once the player has
 * answered.
 */
#include "game/props/ProgressionControllers.h"

#include "game/data/PlayerData.h"
#include "game/props/PackProgression.h"
#include "game/props/ResourcesController.h"

void IntervalProgressionController::LevelCompleted() {
    QueueOffer(PackProgression::AdvanceInterval(PlayerData::TotalPlayCount()));
}

void IntervalProgressionController::RecordClaim(const PropPack& pack) {
    PlayerData::ClaimedPacksIntervalProgress().Add(pack.ID().ToString());
    // Starts the gauge over for the next pack, now that this one has been answered.
    PlayerData::SetChestProgress(0);
}

void ConsecutiveProgressionController::LevelCompleted() {
    const PackOrder& order = ResourcesController::Instance()->GetConsecutiveProgressionPacks();
    QueueOffer(PackProgression::NextPack(order, PlayerData::ClaimedPacksConsecutiveProgress()));
}

void ConsecutiveProgressionController::RecordClaim(const PropPack& pack) {
    // NextPack is handed this list after the next level, so the list has to grow for the order to
    // move on.
    PlayerData::ClaimedPacksConsecutiveProgress().Add(pack.ID().ToString());
}

std::unique_ptr<ProgressionController> CreateProgressionController(int progressionType) {
    switch (progressionType) {
        case PackProgression::kInterval: return std::make_unique<IntervalProgressionController>();
        case PackProgression::kConsecutive: return std::make_unique<ConsecutiveProgressionController>();
        default: return nullptr;
    }
}
