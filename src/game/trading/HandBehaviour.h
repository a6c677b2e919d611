#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Animator;
class BaseButtonBehaviour;
class OpponentBehaviour;
class PropBehaviour;

using PropList = std::vector<Ref<PropBehaviour>>;

/// A character's hand: it carries props to the table, sweeps them off it and presses buttons. It sits on a rig that
/// holds two looks, a single plain hand and a cute pair, of which the remote settings choose one.
class HandBehaviour : public Component {
public:
    struct Look {
        Ref<GameObject> object;  ///< All that is shown of it.
        Ref<Transform> hand;     ///< The hand that moves by itself.
        Ref<Transform> grabPoint;
        std::vector<Ref<Transform>> stickPoints;  ///< Swept props cling to these.
        std::vector<Ref<Animator>> animators;
    };

    /// Points in the world. After a deal it is the whole rig that follows a sweep, and the plain hand's rig stays
    /// where that ends.
    struct Paths {
        std::vector<Vec3> sweep;
        std::vector<Vec3> cuteHandSweep;
        std::vector<Vec3> longSweep;  ///< Across a table that does not turn.
        std::vector<Vec3> pick;       ///< To the stock.
        std::vector<Vec3> place;      ///< From there to the table.
    };

    struct Setup {
        Look defaultHand;  ///< Its animator knows "Sweep" and "Release".
        Look cuteHand;     ///< Its animators know "IsSweeping".
        Paths paths;
        Vec3 propGatherPoint{0};
    };

    explicit HandBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Initialize();
    /// Fetches a prop, drops it on the table and tells the referee. Waits for a move that is under way.
    void PlaceProp(OpponentBehaviour& opponent, PropBehaviour& prop);
    /// The same in a hurry: silent, with `duration` seconds each way, and without going back to rest.
    void PlaceProp(OpponentBehaviour& opponent, PropBehaviour& prop, float duration);
    void SweepProps(const PropList& props, bool sweepForAccept);
    void PressButton(Ref<BaseButtonBehaviour> button, Action pressAction);
    void ReturnToDefaultPos();
    /// The plain hand's fingers have opened.
    void ReleaseAnimationEvent() { _released = true; }

    bool Sweeping() const { return _sweeping; }
    bool Tweening() const { return _tweening; }
    bool Released() const { return _released; }
    Ref<Transform> ChosenHandGrabPoint() const { return ChosenLook().grabPoint; }

private:
    const Look& ChosenLook() const { return _isCute ? _setup.cuteHand : _setup.defaultHand; }
    void ChooseLook();

    Routine Throw(Ref<OpponentBehaviour> opponent, Ref<PropBehaviour> prop);
    Routine Deal(Ref<OpponentBehaviour> opponent, Ref<PropBehaviour> prop, float duration);
    Routine Carry(Ref<PropBehaviour> prop, float duration);
    void LetGo(OpponentBehaviour& opponent, PropBehaviour& prop);
    Vec3 GetRandomPositionForPlacePath();

    const std::vector<Vec3>& SweepPath() const;
    void SetSweepPose(bool sweeping, bool sweepForAccept);
    Routine HapticRoutine();
    Ref<Transform> GetClosestStickPoint(Vec3 position) const;
    void PullProps();
    void ReleaseAllPickedProps();
    void ReturnToDefaultCuteHandPos();

    Setup _setup;
    bool _isCute = false;
    Vec3 _defaultPos{0};  ///< Within the rig, which may itself be on its way home.
    Vec3 _parentHandDefaultPos{0};
    Vec3 _lastRandomPos{0};
    PropList _pickableProps;
    PropList _pickedProps;
    Tween _wayHome;
    bool _sweeping = false;
    bool _tweening = false;
    bool _released = false;
};

/// Passes the plain hand's animation event on to the hand above it.
class DefaultHandAnimationEventBehaviour : public Component {
public:
    void ReleaseAnimationEvent() const;
};
