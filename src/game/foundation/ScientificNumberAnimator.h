#pragma once

#include <functional>
#include <string>

#include "engine/routines/Routines.h"
#include "game/foundation/ScientificFloat.h"

class Text;

using ScientificFloatFormatter = std::function<std::string(const ScientificFloat&)>;

/// Rolls a label from one big number to the next.
class ScientificNumberAnimator : public Tracked {
public:
    ScientificNumberAnimator(Ref<Text> label, ScientificFloat value, ScientificFloatFormatter formatter = {});
    ScientificNumberAnimator(const ScientificNumberAnimator&) = delete;
    ~ScientificNumberAnimator() { _update.Stop(); }

    static std::string DefaultFormatter(const ScientificFloat& value);

    const ScientificFloat& GetValue() const { return _value; }
    void SetFormat(ScientificFloatFormatter formatter);
    /// The callback of an update that this one cuts short runs when this one completes.
    void UpdateValue(const ScientificFloat& to, float timer = 0.5f, Action onComplete = {});
    /// Runs the callbacks that still wait.
    void Dispose() { UpdateComplete.Raise(); }

    Event<> UpdateComplete;

private:
    Routine Roll(ScientificFloat to, float timer);
    void Show();

    Ref<Text> _label;
    ScientificFloat _value;
    ScientificFloatFormatter _formatter;
    RoutineHandle _update;
};
