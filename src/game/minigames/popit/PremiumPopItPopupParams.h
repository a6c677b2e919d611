/*
 * Carries the offer of a premium board to its popup, together with an owner and the callback for
 * the outcome.
 */
#pragma once

#include "game/data/GameContentTypes.h"
#include "game/minigames/popit/BoardTemplate.h"
#include "sdk/navigation/ContentParams.h"

struct PremiumPopItPopupParams : PopupParams {
    /// The callback learns whether the video was watched.
    PremiumPopItPopupParams(std::shared_ptr<const PremiumPopItData> data, Owner owner, CloseAction onClosed,
                            std::string contentType = GameContentTypes::kPremiumPopItPopup,
                            ::NavigationType navigationType = ::NavigationType::Queue, bool forceShow = false)
        : PopupParams(std::move(contentType), navigationType, forceShow), premiumPopItData(std::move(data)) {
        SetCloseCallback(owner, std::move(onClosed));
    }

    // Must not be null: the popup reads the thumbnail through it as it opens.
    std::shared_ptr<const PremiumPopItData> premiumPopItData;
};
