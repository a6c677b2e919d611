/*
 * Carries a decoded reward to a popup, with the content type handed to PopupParams telling the
 * kinds of popup apart.
 */
#pragma once

#include <optional>

#include "game/rewards/RewardModel.h"
#include "sdk/navigation/ContentParams.h"

/// Opens a popup that shows one reward and claims it.
struct NimbRewardPopupParams : PopupParams {
    static constexpr char kContentType[] = "NimbRewardPopup";

    explicit NimbRewardPopupParams(RewardModel reward, std::string contentType = kContentType)
        : PopupParams(std::move(contentType)), Reward(std::move(reward)) {}

    RewardModel Reward;
};

struct LeagueRewardPopupParams : NimbRewardPopupParams {
    static constexpr char kContentType[] = "LeagueRewardPopup";

    // Passes its own kContentType, because the base constructor's default argument would name the
    // general popup.
    explicit LeagueRewardPopupParams(RewardModel reward) : NimbRewardPopupParams(std::move(reward), kContentType) {}
};

struct PopupTextViewContent {
    std::string Title;
    std::string Message;
};

struct GameRewardPopupParams : NimbRewardPopupParams {
    using NimbRewardPopupParams::NimbRewardPopupParams;

    // Empty after the inherited constructor, so it is set afterwards; the constructor's content
    // type stays "NimbRewardPopup" unless the caller passes another.
    std::optional<PopupTextViewContent> ContentOverride;
};
