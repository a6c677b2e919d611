/*
 * Pops up a speech bubble with an emoji and a caption, wobbles them, and removes the bubble after
 * a set time. Show clears any bubble still up, fills in the new saying, starts the hide timer and
 * animates; the timer calls Hide, whose shrinking ends in Vanish. Disabling the component goes
 * straight to Vanish, which stops the timer and tweens and restores the scale for the next use.
 */
#include "game/ui/trade/OpponentEmojiElement.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kWobbles = 3;
constexpr float kOvershoot = 1.2f;

}  // namespace

// The scale is read through the member _setup, which is declared first and so already holds the
// moved-in setup.
OpponentEmojiElement::OpponentEmojiElement(Setup setup)
    : _setup(std::move(setup)), _containerOriginalScale(_setup.container->LocalScale()) {}

void OpponentEmojiElement::Show(EmojiTypes emoji) {
    const auto saying = _setup.sayings.find(emoji);
    if (saying == _setup.sayings.end() || !IsActiveAndEnabled()) return;
    // Stops the earlier bubble's timer, which would otherwise hide this one too soon.
    Vanish();
    _setup.image->SetSprite(saying->second.emoji);
    _setup.outline->SetSprite(saying->second.outline);
    _setup.text->SetText(saying->second.caption);
    _setup.text->SetColor(saying->second.color);

    _emojiRoutine = After(Wait::Seconds(_setup.showDuration), [this] { Hide(); });
    Animate();
}

void OpponentEmojiElement::Animate() {
    // Starting at the minimum angle lets the loops join without a jump. At the default 0.25
    // seconds a turn, three loops take 1.5 seconds and end before the 1.8 second timer.
    Transform& image = _setup.image->GetTransform().SetEulerAngles({0, 0, _setup.minRotateZ});
    Tweens::Sequence(image)
        .Append(Tweens::Rotate(image, Vec3(0, 0, _setup.maxRotateZ), _setup.rotateDuration).SetEase(Ease::OutCubic))
        .Append(Tweens::Rotate(image, Vec3(0, 0, _setup.minRotateZ), _setup.rotateDuration).SetEase(Ease::OutCubic))
        .SetLoops(kWobbles);

    Transform& text = _setup.text->GetTransform().SetLocalScale(1);
    Tweens::Sequence(text)
        .Append(Tweens::Scale(text, _setup.maxTextScale, _setup.scaleDuration).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(text, 1.0f, _setup.scaleDuration).SetEase(Ease::OutCubic))
        .SetLoops(kWobbles);

    // Shrunk to zero before it is activated, so the bubble doesn't flash at full size.
    Transform& bubble = _setup.container->SetLocalScale(0);
    bubble.GetObject().SetActive(true);
    Tweens::Sequence(bubble)
        .Append(Tweens::Scale(bubble, _containerOriginalScale * kOvershoot, 0.2f))
        .Append(Tweens::Scale(bubble, _containerOriginalScale, 0.1f));
}

void OpponentEmojiElement::Hide() {
    Transform& bubble = *_setup.container;
    Tweens::Sequence(bubble)
        .Append(Tweens::Scale(bubble, _containerOriginalScale * kOvershoot, 0.2f))
        .Append(Tweens::Scale(bubble, 0.0f, 0.1f))
        .OnComplete(this, [this] { Vanish(); });
}

void OpponentEmojiElement::Vanish() {
    _emojiRoutine.Stop();
    Tweens::Kill(_setup.container);
    Tweens::Kill(_setup.image->GetTransform());
    Tweens::Kill(_setup.text->GetTransform());
    _setup.container->SetLocalScale(_containerOriginalScale).GetObject().SetActive(false);
}
