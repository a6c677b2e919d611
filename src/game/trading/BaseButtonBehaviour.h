#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CharacterBehaviour;
class MeshRenderer;
class ParticleSystem;
enum class TutorialType;

/// A button on the table. Only its owner can press it; a press bobs and flashes the cap, and counts once the cap is
/// back up. In the tutorial the player's buttons are grey, but for the one that is being asked for.
class BaseButtonBehaviour : public Component {
public:
    struct Setup {
        Ref<MeshRenderer> cap;
        Ref<Transform> center;  ///< What a hand aims at.
        Ref<ParticleSystem> hitParticle;
        std::vector<Color> pressGradient{kWhite};  ///< The cap's tints over a press, evenly spaced.
        float pressedY = 0;                        ///< The cap's local height when it is down.
        float pressDuration = 0.08f;               ///< Seconds.
        float releaseDuration = 0.12f;             ///< Seconds.
        bool showInterstitialOnPress = true;
    };

    explicit BaseButtonBehaviour(Setup setup) : _setup(std::move(setup)) {}

    Ref<CharacterBehaviour> GetOwner() const { return _owner; }
    void SetOwner(Ref<CharacterBehaviour> owner) { _owner = std::move(owner); }
    Vec3 GetCenterPos() const;
    bool IsPressing() const { return _pressing; }

    void Press(CharacterBehaviour& pressedCharacter);
    /// Looks like a press, but is none.
    void ButtonPressAnimation(Action callback = {});
    /// Shows or hides it, collider and all.
    virtual void Toggle(bool activate);

    /// As the press starts.
    Event<BaseButtonBehaviour&> Pressed;

protected:
    void Awake() override;
    virtual void OnPressed(CharacterBehaviour& character);
    virtual void OnPressDone(CharacterBehaviour& /*character*/) {}
    /// Whether that tutorial step asks for this button.
    virtual bool IsAskedForBy(TutorialType) const { return false; }

private:
    void DoClickColor();
    void DoClickAnimation(Action callback);

    bool IsTutorialButton() const;
    void OnTutorialChanged(TutorialType tutorial);
    void ChangeMeshColor(bool colored);
    void ScaleButton(bool scale);

    Setup _setup;
    Ref<CharacterBehaviour> _owner;
    bool _pressing = false;
    float _defaultY = 0;
    Vec3 _cachedButtonSize{1};
    Tween _scaleTweener;
};
