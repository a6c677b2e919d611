/*
 * Runs a state machine over clips, once per animation phase while enabled. Each step first takes a
 * transition if one applies, then moves the time on, has the rig show the pose and last calls the
 * events passed on the way. The time in a state is never wrapped, so it serves loops, fades and
 * end conditions alike.
 */
#include "engine/visuals/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

Animator::Animator(Setup setup) : _setup(std::move(setup)) {}

int Animator::GetInteger(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float fade) {
    const auto found = state.empty() ? _setup.states.begin() : std::ranges::find(_setup.states, state, &State::name);
    if (found == _setup.states.end()) throw std::invalid_argument("No animation state \"" + std::string(state) + '"');

    // Points into `_setup.states`, so that vector must not change while a state is set.
    _state = &*found;
    _length = _state->clip.Length();
    _time = 0;
    _fade = fade;
    _rig.HoldPose();
    // Comes last, when the new state is fully set up, so the callback may itself call `Play`.
    if (_state->onEnter) _state->onEnter(*this);
}

bool Animator::IsPlaying() const {
    return _state && (_state->clip.loop || _time < _length);
}

float Animator::NormalizedTime() const {
    if (!_state) return 0;
    return _length > 0 ? static_cast<float>(_time / _length) : 1;
}

void Animator::Awake() {
    for (const State& state : _setup.states) _rig.Include(state.clip);
}

void Animator::OnEnable() {
    Runtime::Current().Phase(FramePhase::Animation).Subscribe(this, &Animator::Advance);
    if (!_state && _setup.playOnEnable && !_setup.states.empty()) Play();
}

void Animator::OnDisable() {
    Runtime::Current().Phase(FramePhase::Animation).Unsubscribe(this, &Animator::Advance);
    // A suspended object keeps its state, so `OnEnable` finds one and goes on from there instead
    // of starting over.
    if (!GetObject().IsSuspended()) _state = nullptr;
}

void Animator::Advance() {
    if (!_state) return;
    TakeTransition();

    const double before = _time;
    _time += Time::Delta() * _speed;
    // A loop of 2 seconds that has run for 5 is shown at 1.
    const auto time = static_cast<float>(_state->clip.loop && _length > 0 ? std::fmod(_time, _length) : _time);
    // With a fade of 0 the comparison fails at once, which also avoids dividing by zero.
    const float weight = _time < _fade ? Eased(Ease::InOutSine, static_cast<float>(_time / _fade)) : 1;
    _rig.Show(_state->clip, time, weight);
    CallEvents(before);
}

void Animator::TakeTransition() {
    const auto applies = [this](const Transition& transition) {
        const Condition& when = transition.when;
        const bool leavesHere = transition.from.empty() ? !IsInState(transition.to) : IsInState(transition.from);
        // A looping clip can end too: its time runs on past `_length` after the first round.
        return leavesHere && (when.parameter.empty() ? _time > _length : GetInteger(when.parameter) == when.value);
    };
    const auto taken = std::ranges::find_if(_setup.transitions, applies);
    if (taken == _setup.transitions.end()) return;

    // Cleared before `Play`, so a trigger that `onEnter` sets again is not lost.
    if (taken->when.isTrigger) SetInteger(taken->when.parameter, 0);
    Play(taken->to, taken->fade);
}

void Animator::CallEvents(double since) {
    const AnimationClip& clip = _state->clip;
    const double now = _time;
    for (const AnimationEvent& event : clip.events) {
        double due = event.time;
        // Moves the event to its first round not before `since`. In a loop of 2 seconds, an event
        // at 0.5 with `since` at 2.4 becomes due at 2.5.
        if (clip.loop && _length > 0 && due < since) due += std::ceil((since - due) / _length) * _length;
        // The start counts and the end does not, so an event right on the border of two frames is
        // called once, in the later one. An earlier event may have switched the animator off.
        if (since <= due && due < now && IsActiveAndEnabled()) event.call();
    }
}
