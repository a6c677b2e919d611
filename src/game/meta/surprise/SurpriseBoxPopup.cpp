/*
 * Runs a surprise box from the shuffle to the payout. Open lays out the chests and starts a set of
 * keys; each accepted tap spends a key, opens the chest and pays its prize. When the keys run out,
 * the first set leads to the offer of a video and the second to a delayed close, and
 * _watchedRewarded tells the two apart. _whileOpen holds the chests' subscriptions, while
 * _keyRound is ended between sets so that delays of the old one do not reach the next.
 */
#include "game/meta/surprise/SurpriseBoxPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerData.h"
#include "game/foundation/ListExtensions.h"
#include "game/meta/surprise/SurpriseBoxController.h"
#include "game/meta/surprise/SurpriseBoxElement.h"
#include "game/meta/surprise/SurpriseBoxKeysElement.h"
#include "game/ui/RewardedButtonBehaviour.h"
#include "game/ui/hud/MovingCoinAnimator.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct SurpriseEvents {
    Event<> rewardClaimed;
};

}  // namespace

Event<>& SurpriseBoxPopup::RewardClaimed() {
    return Slot<SurpriseEvents>().rewardClaimed;
}

void SurpriseBoxPopup::Open(const std::shared_ptr<PopupParams>& params) {
    auto trace = [step = 0]() mutable { Log::Info("OpenSurprisePopup-" + std::to_string(++step)); };
    trace();
    // A reference, so the shuffle below reorders the list inside the params themselves.
    Prizes& prizes = dynamic_cast<SurpriseBoxPopupParams&>(*params).SurpriseBoxDataList;
    Log::Info("PrizeListCount=" + std::to_string(prizes.size()));
    trace();
    PopupView::Open(params);
    trace();
    // SurpriseBoxController adds the board last; unshuffled, its chest would sit in the same cell
    // every time.
    ListExtensions::Shuffle(prizes);
    trace();
    SpawnChests(prizes);
    trace();
    ChangeToKeys();
    trace();
    _watchedRewarded = false;
    trace();
    ShowBestPrize(prizes);
    trace();
}

void SurpriseBoxPopup::SpawnChests(const Prizes& prizes) {
    // Walks a copy of the children, because destroying a chest changes the list it came from.
    for (Transform* oldChest : std::vector(_setup.gridLayout->Children())) oldChest->GetObject().DestroyImmediate();
    for (const std::shared_ptr<SurpriseBoxData>& prize : prizes) {
        const auto box =
            Scene::Instantiate("Cell", _setup.chest, {_setup.gridLayout}).GetInChildren<SurpriseBoxElement>();
        box->Initialize(prize);
        box->BoxSelected.Subscribe(_whileOpen, [this](SurpriseBoxElement& tapped) { OnBoxSelected(tapped); });
    }
}

void SurpriseBoxPopup::ShowBestPrize(const Prizes& prizes) {
    for (const std::shared_ptr<SurpriseBoxData>& prize : prizes) {
        if (const auto* board = dynamic_cast<const ItemSurpriseBoxData*>(prize.get())) {
            // The first board found supplies the picture; without one the image stays as it was.
            return _setup.bestPrizeImage->SetSprite(board->BoardThumbnail);
        }
    }
}

void SurpriseBoxPopup::Close() {
    Time::SetScale(1);
    _whileOpen.End();
    _keyRound.End();
    // Both scopes have ended by now, so no chest tap or key-round delay can follow the callback.
    if (const Action callback = ParamsAs<SurpriseBoxPopupParams>()->CallBack) callback();
    PopupView::Close();
}

void SurpriseBoxPopup::OnRewardedButtonClick() {
    _setup.rewardedVideoButton->Watch(_keyRound, [this](bool watched) {
        // An unwatched video changes nothing: the offer stays up and no keys are given.
        if (!watched) return;
        _watchedRewarded = true;
        ChangeToKeys();
    });
}

void SurpriseBoxPopup::OnNoThanksButtonClicked() {
    Nav::Popup().Close(ContentType());
}

void SurpriseBoxPopup::OnBoxSelected(SurpriseBoxElement& box) {
    // Tested before the chest's own state: without keys a closed chest shakes and an opened one
    // ignores the call. With keys left, tapping an opened chest costs nothing.
    if (_setup.keys->ActiveKeyCount() < 1) return box.Shake();
    if (box.IsOpened()) return;

    _setup.keys->UseKey();
    box.OpenBox();
    // Copied out so that the delayed puff does not depend on the chest still being there.
    const Vec3 position = box.GetTransform().Position();
    CoroutineController::DoAfterGivenTime(this, SurpriseBoxElement::kOpeningSeconds, [this, position] {
        Scene::Instantiate("Puff", _setup.puffParticle, {GetTransform(), position});
    });
    if (_setup.keys->ActiveKeyCount() == 0) {
        _setup.keys->Hide();
        // Three keys per set and at most one extra set mean that no more than six of the nine
        // chests can be opened.
        _watchedRewarded ? CloseWindow(3.5f) : ChangeToRewardedButton();
    }
    Pay(box.BoxData(), position);
}

// A board is not credited but becomes the next level. Coins lose their fraction, so 149.9 pays
// 149, and the credit step carries only that number, with no tie to the popup or the chest.
void SurpriseBoxPopup::Pay(const SurpriseBoxData& prize, Vec3 position) {
    if (const auto* board = dynamic_cast<const ItemSurpriseBoxData*>(&prize)) {
        return SurpriseBoxController::ForceNextLevel(board->PremiumBoard);
    }
    const auto credit = [coins = TruncateToInt(dynamic_cast<const CoinSurpriseBoxData&>(prize).RewardAmount)] {
        PlayerData::AddCurrency(coins);
        RewardClaimed().Raise();
    };
    GameObject& flight = Scene::Instantiate("Coins", _setup.movingCoinAnimator, {GetTransform(), position});
    flight.GetInChildren<MovingCoinAnimator>()->Move(credit, [&flight] { flight.Destroy(); });
}

void SurpriseBoxPopup::ChangeToKeys() {
    // Cancels a no-thanks delay that is still pending; otherwise a quickly finished video would
    // let that button appear in the middle of the new set.
    _keyRound.End();
    _setup.keys->Reset();
    _setup.rewardedVideoButton->GetObject().SetActive(false);
    _setup.noThanksButton->SetActive(false);
}

void SurpriseBoxPopup::ChangeToRewardedButton() {
    _setup.rewardedVideoButton->GetObject().SetActive(true);
    CoroutineController::DoAfterGivenTime(_keyRound, _setup.noThanksWaitTime,
                                          [this] { _setup.noThanksButton->SetActive(true); });
}

void SurpriseBoxPopup::CloseWindow(float duration) {
    CoroutineController::DoAfterGivenTime(_keyRound, duration, [this] { Nav::Popup().Close(ContentType()); });
}
