#pragma once

#include "engine/core/Event.h"
#include "game/data/GameContentTypes.h"
#include "sdk/navigation/ContentParams.h"

struct InGamePanelParams : PanelParams {
    explicit InGamePanelParams(bool activateElements, Action onCompleted = {})
        : PanelParams(GameContentTypes::kInGamePanel),
          activateElements(activateElements),
          onCompleted(std::move(onCompleted)) {}

    bool activateElements;  ///< Whether the trade meter and the profit bar show.
    Action onCompleted;     ///< Carried for the level; the panel does not call it.
};
