#pragma once

#include "engine/ui/Text.h"
#include "game/ui/RewardedButtonBehaviour.h"

/// What a card's two locks show: a ground in the lock's colour behind the toy, and a cover with buttons before it.
/// All of it starts hidden, and a ground shows for as long as its cover does.
struct CardLocks {
    /// Adds the grounds; the toy's picture comes next, and then the covers.
    explicit CardLocks(GameObject& card);
    void AddCovers(GameObject& card);

    Ref<GameObject> videoGround;
    Ref<GameObject> videoCover;
    Ref<RewardedButtonBehaviour> video;
    Ref<RewardedButtonBehaviour> countedVideo;
    Ref<Text> count;

    Ref<GameObject> coinGround;
    Ref<GameObject> coinCover;
    Ref<Button> buy;
    Ref<Text> price;
};
