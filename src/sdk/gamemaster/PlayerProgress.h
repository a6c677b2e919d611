#pragma once

#include <string>

#include "engine/core/JsonFwd.h"
#include "engine/scene/Time.h"

/// One timed step of the player's way through the game, or several finished ones with the same name and result.
class PlayerProgress {
public:
    PlayerProgress() = default;
    /// Starts its timer, as if it had run for the offset already.
    PlayerProgress(std::string stepName, float offsetSeconds);

    const std::string& StepName() const { return _stepName; }
    /// Name and result: "L0031" for a won L003.
    std::string Key() const;

    void Pause() { _timer.Stop(); }
    void Resume() { _timer.Start(); }
    /// Stops the timer and moves its time into the stored duration.
    void SaveDuration();
    void Finalize(bool success);
    void Merge(const PlayerProgress& same);

private:
    friend void to_json(Json& json, const PlayerProgress& step);
    friend void from_json(const Json& json, PlayerProgress& step);

    void AddSeconds(int seconds);

    std::string _stepName;
    int _stepCount = 0;
    int _stepDuration = 0;  ///< Seconds.
    int _status = 0;        ///< 1 for success.
    float _offsetSeconds = 0;
    Stopwatch _timer;
};
