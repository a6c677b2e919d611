#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"

class TweenTrack;
class Wait;

enum class LoopType {
    Restart,      ///< Jumps back to the start.
    Yoyo,         ///< Every second loop runs backwards.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

/// A handle to a motion made by `Tweens`. It is cheap to copy and need not be kept. Once the motion has ended, and
/// when the handle is empty, every call does nothing.
///
///     Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { Close(); });
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTrack> track) : _track(std::move(track)) {}

    /// The default is `OutQuad`, and `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` runs in all, or `kEndless`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;

    // One callback of each kind, which lapses with its owner.
    /// Called once the delay is over.
    Tween OnStart(Owner owner, Action callback) const;
    /// Called after every change of the value.
    Tween OnUpdate(Owner owner, Action callback) const;
    /// Called at the end, by when the tween is no longer active. Never called for a killed tween.
    Tween OnComplete(Owner owner, Action callback) const;
    template <class T, class Base>
    Tween OnComplete(T* owner, void (Base::*method)()) const {
        return OnComplete(owner, [=] { (owner->*method)(); });
    }

    void Pause() const;
    void Play() const;
    /// Ends it where it is.
    void Kill() const;
    /// Ends it on its end value. An endless tween has none and is killed.
    void Complete(bool callOnComplete = true) const;

    /// It has neither ended nor been killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Seconds played, not counting the delay.
    float Elapsed() const;
    /// Seconds for one loop; for a sequence, its length so far.
    float Duration() const;

    /// Lets a routine `co_await` the tween: it goes on once the tween has ended or been killed.
    Wait AsWait() const;

protected:
    /// Null unless the tween is active.
    std::shared_ptr<TweenTrack> Track() const;

private:
    friend class TweenSequence;

    std::weak_ptr<TweenTrack> _track;
};
