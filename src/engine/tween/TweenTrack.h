#pragma once

#include "engine/tween/Tween.h"

/// What stands behind a `Tween` handle: its delay, loops and callbacks. Subclasses say what a moment of it looks like.
class TweenTrack {
public:
    struct Callback {
        Owner owner = Owner::Run();
        Action call;
    };

    struct Settings {
        float duration = 0;  ///< Seconds for one loop.
        float delay = 0;     ///< Seconds.
        Ease ease = Ease::OutQuad;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool paused = false;
        Callback onStart, onUpdate, onComplete;
    };

    TweenTrack(Owner target, float duration);
    virtual ~TweenTrack() = default;

    void Advance(float seconds) { Seek(_time + seconds); }
    /// Shows the moment `time` seconds after the start of the delay, and calls whatever is due.
    void Seek(double time);
    /// Goes back to the start without any callback, to be played again.
    void Rewind();
    void Complete(bool callOnComplete);
    void Kill() { _killed = true; }

    /// Hands it over to a sequence, which from then on does the seeking.
    void MakeStep() { _isStep = true; }
    bool IsStep() const { return _isStep; }

    bool IsActive() const { return !_killed && _target.IsAlive(); }
    const Owner& Target() const { return _target; }
    float Elapsed() const;
    /// Seconds for the delay and all loops, an endless tween counting as one.
    float Length() const;

    Settings settings;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// `fraction` of one loop, not yet eased, on top of `laps` whole ones.
    virtual void Show(float fraction, int laps) = 0;
    /// Puts back what a loop changed, before the next one.
    virtual void Restart() {}

private:
    void Start();
    void ShowLoop(int loop, float fraction);
    void Finish();

    Owner _target;
    double _time = 0;  ///< A float would stutter once an endless tween is some hours old.
    int _loop = 0;
    bool _started = false;
    bool _finished = false;
    bool _killed = false;
    bool _isStep = false;
};
