/*
 * Shows progress as a number that jumps and a fill that glides after it; a reset stops the glide
 * first, or it would fill the emptied bar again.
 */
#include "game/minigames/popit/PopItProgress.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void PopItProgress::ToggleProgress(bool shown) {
    ResetProgressElement();
    _setup.bar->SetActive(shown);
}

void PopItProgress::UpdateProgress(float progress) {
    _fillTween.Kill();
    // Cut off, not rounded: 2 of 3 pops show 66 %.
    _setup.percentage->SetText(ToText(TruncateToInt(progress * 100)) + " %");
    _fillTween = UiTweens::Fill(*_setup.fill, progress, 0.2f).SetEase(Ease::Linear);
}

void PopItProgress::ResetProgressElement() {
    _fillTween.Kill();
    _setup.fill->SetFillAmount(0);
    _setup.percentage->SetText("0 %");
}
