/*
 * Times a step with a stopwatch and keeps whole seconds, which can be merged with other steps and
 * written as JSON. Finalize sets the result and count before it banks the time.
 */
#include "sdk/gamemaster/PlayerProgress.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

PlayerProgress::PlayerProgress(std::string stepName, float offsetSeconds)
    : _stepName(std::move(stepName)), _offsetSeconds(offsetSeconds) {
    _timer.Start();
}

std::string PlayerProgress::Key() const {
    return _stepName + ToText(_status);
}

void PlayerProgress::SaveDuration() {
    AddSeconds(RoundToInt(_timer.Elapsed().TotalSeconds()));
    // The offset is zeroed as it is taken, so a second save cannot add it again. It is rounded
    // apart from the timer: 10.4 and 2.4 give 12, not 13.
    AddSeconds(RoundToInt(std::exchange(_offsetSeconds, 0)));
    _timer.Reset();
}

void PlayerProgress::Finalize(bool success) {
    _status = success;
    _stepCount = 1;
    SaveDuration();
}

// Does not compare names or results, so the caller must pass a step with the same Key.
void PlayerProgress::Merge(const PlayerProgress& same) {
    _stepCount = TruncateToInt(static_cast<double>(_stepCount) + same._stepCount);
    AddSeconds(same._stepDuration);
}

void PlayerProgress::AddSeconds(int seconds) {
    // Added as doubles, because an int sum past its limit would be undefined.
    _stepDuration = TruncateToInt(static_cast<double>(_stepDuration) + seconds);
}

void to_json(Json& json, const PlayerProgress& step) {
    json = {{"stepName", step._stepName},
            {"stepCount", step._stepCount},
            {"stepDuration", step._stepDuration},
            {"status", step._status}};
}

void from_json(const Json& json, PlayerProgress& step) {
    const JsonRecord record(json);
    record.Read("stepName", step._stepName);
    record.Read("stepCount", step._stepCount);
    record.Read("stepDuration", step._stepDuration);
    record.Read("status", step._status);
}
