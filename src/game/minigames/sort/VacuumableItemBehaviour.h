#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/visuals/Material.h"
#include "game/minigames/sort/ItemSelectionType.h"

class MeshRenderer;

/// A green or red toy that the pipe can suck up, carry and drop. Its object has a body and one collider.
class VacuumableItemBehaviour : public Component {
public:
    enum class State {
        Idle,      ///< Lying; only now can it be sucked up.
        Moving,    ///< On its way into the pipe.
        Done,      ///< Carried.
        Released,  ///< Just dropped.
    };

    struct Setup {
        Ref<MeshRenderer> renderer;  ///< Without one, that of its own object.
        Material redMat;
        Material greenMat;
    };

    explicit VacuumableItemBehaviour(Setup setup) : _setup(std::move(setup)) {}

    ItemSelectionType Type() const { return _type; }
    void SetColor(ItemSelectionType type);
    bool InCorrectArea() const { return _inCorrectArea; }
    void SetInCorrectArea(bool inCorrectArea) { _inCorrectArea = inCorrectArea; }
    void SetBottomPoint(Vec3 point) { _bottomPoint = point; }

    State GetState() const { return _state; }
    bool IsIdle() const { return _state == State::Idle; }
    void SetMoving(Transform& finishPoint);
    void SetReleased();

    Event<State> StateChanged;

private:
    void Awake() override;
    void Update() override;
    void SetState(State state);
    void BecomeSolid();

    Setup _setup;
    ItemSelectionType _type = ItemSelectionType::First;
    State _state = State::Idle;
    bool _inCorrectArea = false;
    Ref<Transform> _target;
    Ref<Transform> _home;  ///< Its parent while it is not carried.
    Vec3 _bottomPoint{0};
};
