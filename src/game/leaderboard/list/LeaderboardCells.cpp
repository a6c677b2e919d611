/*
 * Fills the rows of a ranking list. SetData stores the entry and the scrolling check, then
 * HandleView draws from them, and a later tap opens the profile overlay with the same entry. The
 * rewarded row draws the plain row first and then adds its coins.
 */
#include "game/leaderboard/list/LeaderboardCells.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Extensions.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "game/leaderboard/ProfileController.h"
#include "game/leaderboard/screens/LeaderboardProfileInfoOverlay.h"
#include "sdk/gamemaster/PlayerNames.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/navigation/Nav.h"

namespace {

/// A name so wide that it would have to shrink below the least scale to fit its row gives up letters instead.
void ShowName(Text& text, const std::string& name, float leastScale) {
    // Each round lays the name out with one letter less, until it fits or the count has run down.
    // With a least scale of 0.75 and a preferred width of 200, a laid out width of 140 is under
    // 150 and costs another letter.
    int letters = PlayerNames::kLongest;
    do {
        text.SetText(PlayerNames::Fit(name, letters--));
    } while (text.Layout().extent.x < leastScale * text.PreferredSize().x && letters > 1);
}

SpritePtr OwnAvatar() {
    const PlayerIconContainer& images = ProfileController::Instance()->ProfileImages();
    return images.Item(LeaderboardDataUlmar::Instance().ShownProfilePicture(images));
}

}  // namespace

void LeaderboardPlayerCellElementUlmar::SetData(LeaderboardEntryModelUlmar entry, std::function<bool()> isScrolling) {
    _data = std::move(entry);
    _isScrolling = std::move(isScrolling);
    HandleView();
}

bool LeaderboardPlayerCellElementUlmar::IsPlayer() const {
    return _data.PlayerId == ZorbGm::PlayerId();
}

void LeaderboardPlayerCellElementUlmar::OnClick() {
    if (_isScrolling && _isScrolling()) return;
    Nav::Overlay().Open(std::make_shared<LeaderboardProfileInfoOverlayParams>(_data));
}

void LeaderboardPlayerCellElementUlmar::HandleView() {
    ShowName(*_setup.nameText, _data.PlayerName, _setup.leastNameScale);
    _setup.rankText->SetText(std::to_string(_data.PlayerRank) + ".");
    // A score of 99,999 is still drawn at size 25, while 100,000 drops to 20.
    _setup.scoreText->SetFontSize(_data.PlayerScore < 100'000 ? 25 : 20);
    _setup.scoreText->SetText(Extensions::Beautify(Extensions::Scientify(_data.PlayerScore)));
    _setup.flag->SetSprite(_data.FlagSprite);
    // The own avatar comes from the stored choice, not from the entry, so it can differ from what
    // the ranking holds.
    _setup.profilePicture->SetSprite(IsPlayer() ? OwnAvatar() : _data.ProfilePicture);

    const Look& look = IsPlayer() ? _setup.player : _setup.others;
    _setup.background->SetStyle(look.background);
    _setup.rankIcon->SetStyle(look.rankIcon);
}

void LeaderboardPlayerCellElementUlmarRewardedLeague::HandleView() {
    LeaderboardPlayerCellElementUlmar::HandleView();
    const int coins = Data().RankReward;
    _reward.rewardIndicator->SetActive(coins != 0);
    _reward.notRewarded->SetActive(coins == 0);
    _reward.rewardText->SetText(Extensions::Beautify(coins));
}

void LeaderboardZoneCellElement::SetData(bool isPromotion) {
    const Look& look = isPromotion ? _setup.promotion : _setup.relegation;
    _setup.background->SetStyle(look.background);
    _setup.zoneText->SetText(isPromotion ? "PROMOTION ZONE" : "RELEGATION ZONE");
    _setup.zoneText->SetColor(look.color);
    for (const Ref<Image>& arrow : _setup.arrows) {
        arrow->SetColor(look.color);
        // Half a turn makes the arrows point up for promotion; the 0 undoes that if the row is
        // filled again for the other zone.
        arrow->GetTransform().SetLocalEulerAngles({0, 0, isPromotion ? 180 : 0});
    }
}
