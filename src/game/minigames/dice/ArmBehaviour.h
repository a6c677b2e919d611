#pragma once

#include <vector>

#include "engine/core/Guid.h"
#include "engine/scene/Component.h"
#include "game/data/FingerPointsSO.h"

class FingerSolver;
class MeshRenderer;
class PopBehaviour;
struct Material;

enum class OpenedFingers { One = 1, Two, Three, Four };

/// A hand of the dice duel: it brings a stake, presses pops and gathers the winnings. Its origin is where it presses,
/// and its forward axis points back up the arm.
class ArmBehaviour : public Component {
public:
    struct Hand {
        OpenedFingers Type = OpenedFingers::Four;
        FingerPointsSO PointData;  ///< In the order of the finger solvers.
    };

    struct Setup {
        std::vector<Hand> handTypes;
        std::vector<Ref<Transform>> targetClickOrder;  ///< The fingertip targets, as they take to the pops.
        std::vector<Ref<MeshRenderer>> skin;
        OpenedFingers pose = OpenedFingers::Four;
    };

    explicit ArmBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// Brings a stake to the table; the duel draws one for the empty id.
    void InitItem(Guid propId);
    /// Presses the first three pops at most, and runs the action, if any, after each.
    void PopIt(std::vector<Ref<PopBehaviour>> pops, Action afterEachPop = {});
    /// Gathers the stakes and leaves with them.
    void CollectItems();

    void SwitchFingers(OpenedFingers pose, float duration);
    /// Keeps the fingers' present targets as that pose.
    void SetFingerPoints(OpenedFingers pose);
    void SetMaterial(const Material& material);

    /// A press is under way.
    bool IsMoving() const { return _isMoving; }

    bool IsPlayer = false;
    bool Finished = false;  ///< The duel is over: it no longer returns after a press.

private:
    void Start() override;
    void OnSolverInitialized();
    std::vector<Vec3>& PointsOf(OpenedFingers pose);

    Routine BringStake(Guid propId);
    Routine OfferOpponentStakes();
    Routine Press(std::vector<Ref<PopBehaviour>> pops, Action afterEachPop);
    Routine Collect();

    Setup _setup;
    std::vector<Ref<FingerSolver>> _solvers;
    int _solversInitialized = 0;
    Vec3 _playPosition{0};  ///< Where it waits between moves.
    bool _isMoving = false;
};
