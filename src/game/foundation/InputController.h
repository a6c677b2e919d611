#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// From where a drag's direction is measured.
enum class InputType {
    LocalJoystick,     ///< The press position.
    ScreenSpace,       ///< The centre of the screen.
    ScaledScreenSpace  ///< The bottom left corner, as a share of the screen.
};

/// Turns the touches that no control takes into game-wide events. It sits on a full-screen element behind all screens.
/// While input is off, only `Pressed` and `ScaledDragging` are raised. Positions are in screen space.
class InputController : public SingletonBehaviour<InputController>,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IDragHandler {
public:
    struct Setup {
        InputType inputType = InputType::LocalJoystick;
        Ref<GameObject> raycastCatcher;  ///< Shown while input is on.
    };

    /// Inches that the pointer must move before a drag begins.
    static constexpr float kInitialInputTreshold = 0.005f;

    explicit InputController(Setup setup) : _setup(std::move(setup)) {}

    static bool IsPressed();
    static Event<bool>& Pressed();
    /// The press position.
    static Event<Vec2>& PointerDown();
    static Event<>& PointerUp();
    /// The press position.
    static Event<Vec3>& DragBegin();
    /// The position, and the movement since the last event.
    static Event<Vec2, Vec2>& Dragging();
    static Event<Vec3>& ScaledDragging();
    /// The direction on the ground as the camera faces it, and on the screen.
    static Event<Vec3, Vec3>& DragInProgress();
    static Event<const PointerEvent&>& DragEnd();

    bool Active() const { return _active; }
    bool Idle() const { return _idle; }
    /// Switching on under a held finger carries its drag on.
    void Toggle(bool on);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnAwake() override {}
    Routine WaitForJoystick();
    void StopWaitingForJoystick();
    void BeginDrag();
    Vec2 DragDirection(const PointerEvent& event) const;

    Setup _setup;
    PointerEvent _pointer;  ///< The latest event.
    bool _active = true;
    bool _joystickEnabled = false;  ///< The drag has passed the threshold.
    bool _idle = false;
    bool _beginPending = false;  ///< `DragBegin` is owed at the next drag event while input is on.
    bool _hasBegunDrag = false;
};
