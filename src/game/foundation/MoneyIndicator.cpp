/*
 * Shows an amount of money that an animator steps along with time, rewriting the text at each
 * update.
 */
#include "game/foundation/MoneyIndicator.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/NumberExtensions.h"

void MoneyIndicator::InitializeValue(int money) {
    _numberAnimator.emplace().InitializeValue(money);
    Show();
}

void MoneyIndicator::UpdateValue(int money) {
    // The first amount has nothing to count from, so it becomes the starting value.
    if (!_numberAnimator) return InitializeValue(money);
    _numberAnimator->UpdateValue(money);
}

void MoneyIndicator::Update() {
    if (_numberAnimator) _numberAnimator->Step(Time::Delta());
    Show();
}

void MoneyIndicator::Show() {
    _setup.text->SetText(_numberAnimator ? NumberExtensions::Grouped(_numberAnimator->CurrentValue()) : "");
}
