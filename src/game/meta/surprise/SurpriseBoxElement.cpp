/*
 * Takes one chest from closed to open. Initialize stores the prize and fills in its amount or
 * picture; a press only raises BoxSelected, and the listener chooses between OpenBox and Shake.
 * The opened flag ties these together: it ends the idle wriggle and turns Shake into a no-op.
 */
#include "game/meta/surprise/SurpriseBoxElement.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/visuals/ParticleSystem.h"
#include "game/data/SurpriseBoxData.h"
#include "game/foundation/KiloFormatter.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbVibrationController.h"

void SurpriseBoxElement::Awake() {
    _setup.button->Clicked.Subscribe(this, [this] { BoxSelected.Raise(*this); });
    StartRoutine(Wriggle());
}

void SurpriseBoxElement::Initialize(std::shared_ptr<SurpriseBoxData> data) {
    // Stored before Toggle runs, which reads the prize to tell coins from a board.
    _boxData = std::move(data);
    _isOpened = false;
    Toggle(false);
    _setup.rewardedBackground->SetActive(_boxData->IsRewarded);
    _setup.adImage->SetActive(_boxData->IsRewarded);
    if (const auto* coins = dynamic_cast<const CoinSurpriseBoxData*>(_boxData.get())) {
        _setup.amountText->SetText(KiloFormatter::KiloFormat(TruncateToInt(coins->RewardAmount)));
    } else {
        // The reference cast throws on a prize that is neither coins nor a board, so a new kind
        // needs a branch of its own.
        _setup.thumbnailImage->SetSprite(dynamic_cast<const ItemSurpriseBoxData&>(*_boxData).BoardThumbnail);
    }
}

void SurpriseBoxElement::OpenBox() {
    // Set ahead of the delay, so that a second tap in that quarter of a second already finds the
    // chest opened.
    _isOpened = true;
    ZorbVibrationController::StartSoftHaptic();
    _setup.glowParticle->Play();
    _setup.adImage->SetActive(false);
    CoroutineController::DoAfterGivenTime(this, kOpeningSeconds, [this] {
        ZorbVibrationController::StartSoftHaptic();
        Toggle(true);
    });
}

void SurpriseBoxElement::Shake() {
    if (_isOpened) return;
    Transform& chest = GetTransform();
    // A shake still running would otherwise fight the new one over the same rotation.
    Tweens::Kill(chest);
    chest.SetLocalEulerAngles({0, 0, -7});
    // Four swings of 0.08 seconds end back at -7 degrees, so the chest has to be set straight
    // afterwards.
    Tweens::LocalRotate(chest, {0, 0, 7}, 0.08f)
        .SetEase(Ease::Linear)
        .SetLoops(4, LoopType::Yoyo)
        .SetUnscaled()
        .OnComplete(this, [&chest] { chest.SetLocalRotation(kNoRotation); });
}

void SurpriseBoxElement::Toggle(bool opened) {
    const bool holdsCoins = dynamic_cast<const CoinSurpriseBoxData*>(_boxData.get());
    _setup.chestImageContainer->SetActive(!opened);
    _setup.coinContainer->SetActive(opened && holdsCoins);
    _setup.itemContainer->SetActive(opened && !holdsCoins);
}

Routine SurpriseBoxElement::Wriggle() {
    co_await Wait::RealSeconds(_setup.shakeWaitTime);
    // The leading colons are needed because the method Shake hides the type of that name here.
    const ::Shake wriggle{.strength = {0, 0, 10}};
    while (!_isOpened) {
        co_await Wait::RealSeconds(2.8f);
        co_await Tweens::ShakeRotation(_setup.chestImage, 0.8f, wriggle).SetUnscaled();
    }
}
