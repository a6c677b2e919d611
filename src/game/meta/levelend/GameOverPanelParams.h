#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/data/GameContentTypes.h"
#include "sdk/navigation/ContentParams.h"

struct GameOverPanelParams : PanelParams {
    GameOverPanelParams(bool isSuccess, int score, std::function<void(float)> increaseLeaderboardScoreAction,
                        Action onCompleted)
        : PanelParams(GameContentTypes::kGameOverPanel),
          isSuccess(isSuccess),
          score(score),
          onCompleted(std::move(onCompleted)),
          increaseLeaderboardScoreAction(std::move(increaseLeaderboardScoreAction)) {}

    bool isSuccess;
    int score;           ///< The coins on offer; -1 asks for a placeholder amount.
    Action onCompleted;  ///< Hands control back to the level loop.
    std::function<void(float coins)> increaseLeaderboardScoreAction;
};
