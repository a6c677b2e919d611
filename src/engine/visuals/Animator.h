#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/visuals/AnimationRig.h"

/// Plays one clip at a time and goes from state to state as its parameters say. It runs on scaled time, and starts
/// afresh in its first state whenever it is enabled; while its object is suspended it only rests.
///
///     paw.Add<Animator>({.states = {{"Idle", idle}, {"Clap", clap}},
///                        .transitions = {{"Idle", "Clap", Animator::OnTrigger("ClapTrigger")}, {"Clap", "Idle"}}});
class Animator : public Component {
public:
    struct State {
        std::string name;
        AnimationClip clip;
        std::function<void(Animator&)> onEnter;
    };

    /// A parameter and the value it must have. Without a parameter: the clip has played to its end.
    struct Condition {
        std::string parameter;
        int value = 0;
        bool isTrigger = false;
    };

    struct Transition {
        std::string from;  ///< Empty for any other state.
        std::string to;
        Condition when;
        float fade = 0.15f;  ///< Seconds.
    };

    struct Setup {
        std::vector<State> states;
        std::vector<Transition> transitions;  ///< The first that applies is taken.
        bool playOnEnable = true;             ///< Otherwise nothing moves until `Play`.
    };

    static Condition OnTrigger(std::string name) { return {std::move(name), 1, true}; }
    static Condition WhenBool(std::string name, bool value) { return {std::move(name), value}; }
    static Condition WhenInteger(std::string name, int value) { return {std::move(name), value}; }

    explicit Animator(Setup setup);

    // A parameter needs no declaring, and is 0 or false until it is set.
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    void SetInteger(std::string_view name, int value) { _parameters[std::string(name)] = value; }
    int GetInteger(std::string_view name) const;

    /// Starts a state, by default the first, from its beginning. Throws for an unknown one.
    void Play(std::string_view state = {}, float fade = 0);
    bool IsInState(std::string_view name) const { return _state && _state->name == name; }
    /// It has a clip that loops or has not yet ended, even at a speed of 0.
    bool IsPlaying() const;
    /// How many times the clip has played through.
    float NormalizedTime() const;
    int ClipCount() const { return static_cast<int>(_setup.states.size()); }

    float Speed() const { return _speed; }
    /// 0 holds the clip; it never runs backwards.
    void SetSpeed(float speed) { _speed = std::max(0.0f, speed); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void TakeTransition();
    /// Calls the events from `since` up to the present time.
    void CallEvents(double since);

    Setup _setup;
    AnimationRig _rig;
    std::map<std::string, int, std::less<>> _parameters;
    const State* _state = nullptr;
    float _length = 0;  ///< Of the state's clip, in seconds.
    double _time = 0;   ///< Seconds in the state.
    float _fade = 0;    ///< Seconds over which the state takes over from the pose before it.
    float _speed = 1;
};
