#pragma once

enum class BonusType { PointsBonus, BallReward };

/// One zone of the multiplier gauge.
struct BonusArea {
    /// Both ends belong to the zone.
    bool IsArrowInArea(float x) const { return BonusAreaStart <= x && x <= BonusAreaEnd; }

    float BonusAreaStart = 0;
    float BonusAreaEnd = 0;
    BonusType Type = BonusType::PointsBonus;
    int RewardAmount = 0;
};
