/*
 * Runs one showing of a hint. Animate shows the object, starts the caption's tween, lets the
 * subclass's Begin set up the rest and then waits for _isClicked. OnFinish sets that flag, ends
 * the showing's subscriptions and stops the caption; the waiting callback then hides the object,
 * puts the hand back and runs the completion.
 */
#include "game/ui/tutorials/TutorialBase.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct TutorialEvents {
    Event<TutorialType> currentTutorial;
};

}  // namespace

Event<TutorialType>& TutorialBase::CurrentTutorial() {
    return Slot<TutorialEvents>().currentTutorial;
}

void TutorialBase::Animate(Action completion, const std::string& text, float speedMultiplier) {
    // Cleared first, or the flag left by the previous showing would end this one at once.
    _isClicked = false;
    GetObject().SetActive(true);
    if (!text.empty()) SetCaption(text);
    ScaleAnimation(0.9f);
    // A multiplier of 0 or less becomes 1, because the subclasses divide durations by it.
    Begin(speedMultiplier > 0 ? speedMultiplier : 1);

    // The hand's place is noted now and restored only after its tweens are killed, as a running
    // one could move it again.
    const auto putAway = [this, completion = std::move(completion), handHome = HandImage().AnchoredPosition()] {
        GetObject().SetActive(false);
        Tweens::Kill(HandImage());
        Tweens::Kill(HandImage().GetTransform());
        HandImage().SetAnchoredPosition(handHome);
        HandImage().GetTransform().SetLocalScale(1);
        if (completion) completion();
    };
    CoroutineController::DoAfterCondition(
        this, [this] { return _isClicked; }, putAway);
}

void TutorialBase::OnFinish() {
    _isClicked = true;
    _showing.End();
    Tweens::Kill(_setup.text->GetTransform());
    _setup.text->GetTransform().SetLocalScale(1);
}

void TutorialBase::SetCaption(const std::string& text) {
    _setup.text->SetText(text);
}

void TutorialBase::ScaleAnimation(float scale) {
    Tweens::Scale(_setup.text->GetTransform(), scale, 0.5f).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void TutorialBase::PulseHand(float speed) {
    Tweens::Scale(HandImage().GetTransform(), 0.6f, 0.4f / speed)
        .SetEase(Ease::InExpo)
        .SetLoops(Tween::kEndless, LoopType::Yoyo)
        .SetUnscaled();
}

void TutorialBase::HideHandByLevel() {
    GameController::DoAfterInitialized(this, [this] {
        // With a limit of 5, level 5 still shows the hand and level 6 hides it.
        const int lastLevel = _setup.handImageDisabledLevel;
        if (lastLevel > 0 && lastLevel < PlayerData::PlayerLevel()) HandImage().GetObject().SetActive(false);
    });
}
