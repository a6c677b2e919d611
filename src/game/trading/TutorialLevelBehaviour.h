#pragma once

#include "game/trading/BarvonneLevelBehaviour.h"

/// The first level: one guided trade with a fixed set of props.
class TutorialLevelBehaviour : public BarvonneLevelBehaviour {
public:
    struct Setup {
        BarvonneLevelBehaviour::Setup table;
        std::string opponentPropPack;  ///< The GUID of the opponent's pack in the classic layout.
    };

    explicit TutorialLevelBehaviour(Setup setup)
        : BarvonneLevelBehaviour(std::move(setup.table)), _opponentPropPack(std::move(setup.opponentPropPack)) {}

    bool IsThisTutorial() const override { return true; }
    bool ShouldIncreaseLeaderboardProgress() const override { return false; }
    void Initialize(Action onInitialized) override;
    void Configure() override;

private:
    void SetProps() override;

    std::string _opponentPropPack;
};
