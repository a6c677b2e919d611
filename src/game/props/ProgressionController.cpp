#include "game/props/ProgressionController.h"

#include "engine/core/Slot.h"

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
    Slot<LastPack>() = {.isNew = true};
    for (const PropData* prop : pack.Definitions()) Slot<LastPack>().props.push_back(prop->ID());
}
