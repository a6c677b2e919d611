#pragma once

#include <string>

#include "engine/core/Scope.h"
#include "engine/scene/Component.h"
#include "game/ui/tutorials/TutorialType.h"

class RectTransform;
class Text;

/// A hint overlay: a pointing hand and a caption, shown until the player does what they ask.
class TutorialBase : public Component {
public:
    struct Setup {
        Ref<RectTransform> handImage;
        Ref<Text> text;
        int handImageDisabledLevel = 0;  ///< The slider hints show no hand above this player level; 0 is never.
    };

    explicit TutorialBase(Setup setup) : _setup(std::move(setup)) {}

    /// Tells the table buttons which of them is being pointed at.
    static Event<TutorialType>& CurrentTutorial();

    void Animate(Action completion, const std::string& text, float speedMultiplier);
    /// Ends the hint; its completion runs in the next frame.
    void OnFinish();

protected:
    /// Starts the hand's motion and listens, as Listener(), for the input that ends the hint.
    virtual void Begin(float speed) = 0;

    /// The owner of subscriptions that last for this showing only, however it ends.
    Owner Listener() const { return _showing; }
    RectTransform& HandImage() const { return *_setup.handImage; }
    void SetCaption(const std::string& text);
    void ScaleAnimation(float scale);
    void PulseHand(float speed);
    void HideHandByLevel();

    template <class... Args>
    void FinishOn(Event<Args...>& event) {
        event.Subscribe(Listener(), [this] { OnFinish(); });
    }

private:
    Setup _setup;
    Scope _showing;
    bool _isClicked = false;
};
