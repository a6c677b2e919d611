#pragma once

#include <memory>

#include "game/props/ProgressionController.h"

/// Gives a pack whenever the chest's gauge is full.
class IntervalProgressionController : public ProgressionController {
private:
    void LevelCompleted() override;
    void RecordClaim(const PropPack& pack) override;
};

/// Gives the next pack after every level.
class ConsecutiveProgressionController : public ProgressionController {
private:
    void LevelCompleted() override;
    void RecordClaim(const PropPack& pack) override;
};

/// Null for a type that gives no packs.
std::unique_ptr<ProgressionController> CreateProgressionController(int progressionType);
