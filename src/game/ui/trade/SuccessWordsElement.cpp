/*
 * Pops up a coloured verdict when the trade result changes. While enabled, and if the config wants
 * deal text, it listens to TradeIndicator's event, turns the new result into a word and a colour,
 * and runs a grow, pause and shrink animation that ends by deactivating the word.
 */
#include "game/ui/trade/SuccessWordsElement.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/ui/trade/TradeIndicator.h"

namespace {

constexpr std::array kAllWords{"Too Good To Be True", "Great Deal", "Fair Deal", "Bad Deal"};

}  // namespace

void SuccessWordsElement::OnEnable() {
    ListenIfWanted();
    GameController::DoAfterInitialized(this, [this] { ListenIfWanted(); });
}

void SuccessWordsElement::OnDisable() {
    TradeIndicator::TradeResultChanged().UnsubscribeAll(this);
}

void SuccessWordsElement::ListenIfWanted() {
    // OnEnable can lead here twice, now and after initialization, so the old subscription goes
    // first to leave just one.
    TradeIndicator::TradeResultChanged().UnsubscribeAll(this);
    // The deferred call may come when the component is no longer active, hence the check.
    if (!IsActiveAndEnabled() || !GameConfig::DealValueTextEnabled()) return;
    TradeIndicator::TradeResultChanged().Subscribe(this, &SuccessWordsElement::OnTradeResultChanged);
}

void SuccessWordsElement::OnTradeResultChanged(TradeResult, TradeResult current) {
    // Relies on the enum's order: Good is 0 and gives index 1, "Great Deal", while Bad is 2 and
    // gives index 3. Index 0 needs a direct call to DisplayWord.
    DisplayWord(1 + static_cast<int>(current));
}

void SuccessWordsElement::DisplayWord(int index) {
    _setup.successWord->SetText(kAllWords.at(index));
    _setup.successWord->SetColor(_setup.textColors.at(index));
    ShootRandomWord();
}

void SuccessWordsElement::ShootRandomWord(Action onStart, Action onComplete) {
    Transform& word = _setup.successWord->GetTransform();
    word.SetLocalScale(0).GetObject().SetActive(true);
    // Stops a word still animating, whose completion would otherwise hide the new one partway.
    Tweens::Kill(word);
    const TweenSequence show = Tweens::Sequence(word)
                                   .Append(Tweens::Scale(word, 1.0f, 0.5f).SetEase(Ease::OutBack))
                                   .AppendInterval(1)
                                   .Append(Tweens::Scale(word, 0.0f, 0.5f).SetEase(Ease::InBack));
    if (onStart) show.OnStart(this, std::move(onStart));
    show.OnComplete(this, [&word, onComplete] {
        if (onComplete) onComplete();
        word.GetObject().SetActive(false);
    });
}
