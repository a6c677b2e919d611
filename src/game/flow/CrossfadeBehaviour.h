#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Graphic;

/// The full-screen cover that hides a change of level or room. It sits on the object of the cover's graphic.
class CrossfadeBehaviour : public Component {
public:
    struct Setup {
        Ref<Graphic> uiBlackenImage;  ///< The popups' dimming, which a fade starts from while it shows.
        float crossfadeIn = 0.3f;     ///< Seconds of real time.
        float crossfadeOut = 0.3f;
        Color openColor;  ///< When covering.
        Color closeColor;
    };

    explicit CrossfadeBehaviour(Setup setup) : _setup(std::move(setup)) {}

    static Ref<CrossfadeBehaviour> Instance();

    /// Each completes a running fade first.
    void BeginTransition(Action transitionActiveCallback);
    void EndTransition(Action callback = {});

private:
    void Awake() override;
    Graphic& Cover() const;
    void FadeTo(Color color, float seconds, Action onComplete);

    Setup _setup;
    bool _triggered = false;
};
