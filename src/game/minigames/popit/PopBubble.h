#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class AudioSource;
class MeshRenderer;

/// What every kind of pop has in common: a silicone bubble that sounds, collapses and fills again.
/// Its renderer is the first at or below it, its audio source the nearest above it; either may be missing.
class PopBubble : public Component {
public:
    struct Setup {
        Ref<GameObject> highlight;  ///< Marks the pop as one to press.
        Ref<GameObject> poof;       ///< Shown while it collapses.
    };

    static constexpr float kPressSeconds = 0.25f;
    static constexpr float kFillSeconds = 0.2f;

    bool IsPressable() const { return CanClick && !IsClicked; }

    bool IsClicked = false;
    bool CanClick = false;

protected:
    explicit PopBubble(Setup setup) : _setup(std::move(setup)) {}

    void Awake() override;
    /// Sound, collapse and haptic; the pop counts as clicked from here on.
    void Press();
    Tween Fill();
    void ShowHighlight(bool shown);

private:
    Routine Collapse();
    Tween TweenWeight(float weight, float seconds);
    void ShowPoof(bool shown);

    Setup _setup;
    Ref<MeshRenderer> _renderer;
    Ref<AudioSource> _audioSource;
    RoutineHandle _collapse;
    Tween _weightTween;
};
