#pragma once

#include "game/data/GameContentTypes.h"
#include "game/data/PropPack.h"
#include "sdk/navigation/ContentParams.h"

/// Offers a pack. The close callback is told whether the player took it.
struct ItemPackPopupParams : PopupParams {
    explicit ItemPackPopupParams(PropPack pack, std::string contentType = GameContentTypes::kItemPack,
                                 ::NavigationType navigationType = ::NavigationType::Queue, bool forceShow = false)
        : PopupParams(std::move(contentType), navigationType, forceShow), Pack(std::move(pack)) {}

    PropPack Pack;
};

/// Offers the pack that came in the drifting bubble.
struct BubbleItemPackPopupParams : ItemPackPopupParams {
    explicit BubbleItemPackPopupParams(PropPack pack, std::string contentType = GameContentTypes::kBubbleItemPackPopup,
                                       ::NavigationType navigationType = ::NavigationType::Queue,
                                       bool forceShow = false)
        : ItemPackPopupParams(std::move(pack), std::move(contentType), navigationType, forceShow) {}
};
