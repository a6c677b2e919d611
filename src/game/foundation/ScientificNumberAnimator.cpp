/*
 * Rolls a label with a routine that adds a share of the difference each frame and shows the
 * formatted result. The routine is started on the label; a new update stops it and goes on from
 * the value reached so far. The exact target is in place before the completion event is raised.
 */
#include "game/foundation/ScientificNumberAnimator.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/Extensions.h"

ScientificNumberAnimator::ScientificNumberAnimator(Ref<Text> label, ScientificFloat value,
                                                   ScientificFloatFormatter formatter)
    : _label(std::move(label)), _value(std::move(value)) {
    SetFormat(formatter ? std::move(formatter) : DefaultFormatter);
}

std::string ScientificNumberAnimator::DefaultFormatter(const ScientificFloat& value) {
    return Extensions::Beautify(value);
}

void ScientificNumberAnimator::SetFormat(ScientificFloatFormatter formatter) {
    _formatter = std::move(formatter);
    Show();
}

void ScientificNumberAnimator::UpdateValue(const ScientificFloat& to, float timer, Action onComplete) {
    if (onComplete) UpdateComplete.SubscribeOnce(this, std::move(onComplete));
    _update.Stop();
    _update = _label->StartRoutine(Roll(to, timer));
}

Routine ScientificNumberAnimator::Roll(ScientificFloat to, float timer) {
    const ScientificFloat difference = to - _value;
    const ScientificFloat total = Extensions::Scientify(timer);
    while (timer > 0) {
        co_await Wait::Frame();
        timer -= Time::Delta();
        // From 100 to 200 in 0.5 s, a frame of 0.1 s adds 20.
        _value = _value + difference * Extensions::Scientify(Time::Delta()) / total;
        Show();
    }
    // The steps round and the last can overshoot, so the target is written outright.
    _value.SetPrefix(to.Prefix());
    _value.SetPower(to.Power());
    Show();
    UpdateComplete.Raise();
}

void ScientificNumberAnimator::Show() {
    _label->SetText(_formatter(_value));
}
