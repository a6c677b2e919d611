/*
 * Turns the pointer calls of one element into events that listeners reach without the controller,
 * since these and the pressed flag live in a shared slot. OnBeginDrag starts a wait, OnDrag ends
 * it by marking the threshold as passed, and BeginDrag then announces the drag. If input is off at
 * that moment, the announcement is owed and OnDrag makes it later.
 */
#include "game/foundation/InputController.h"

#include "engine/core/Slot.h"
#include "engine/platform/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/Camera.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr char kWaitJoystickCoroutineKey[] = "WaitForJoystick";

struct InputState {
    bool isPressed = false;
    Event<bool> pressed;
    Event<Vec2> pointerDown;
    Event<> pointerUp;
    Event<Vec3> dragBegin;
    Event<Vec2, Vec2> dragging;
    Event<Vec3> scaledDragging;
    Event<Vec3, Vec3> dragInProgress;
    Event<const PointerEvent&> dragEnd;
};

void SetPressed(bool pressed) {
    // Set before the event, so that a listener asking IsPressed gets the new value.
    Slot<InputState>().isPressed = pressed;
    InputController::Pressed().Raise(pressed);
}

// Lays the screen's up along z and turns it by the camera's heading alone, so its tilt has no
// effect. At a heading of 90 degrees, (0, 1) becomes (1, 0, 0).
Vec3 OnGround(Vec2 direction) {
    const Ref<Camera> camera = Camera::Main();
    const float heading = camera ? camera->GetTransform().EulerAngles().y : 0;
    return AngleAxis(heading, kUp) * Vec3(direction.x, 0, direction.y);
}

}  // namespace

bool InputController::IsPressed() {
    return Slot<InputState>().isPressed;
}
Event<bool>& InputController::Pressed() {
    return Slot<InputState>().pressed;
}
Event<Vec2>& InputController::PointerDown() {
    return Slot<InputState>().pointerDown;
}
Event<>& InputController::PointerUp() {
    return Slot<InputState>().pointerUp;
}
Event<Vec3>& InputController::DragBegin() {
    return Slot<InputState>().dragBegin;
}
Event<Vec2, Vec2>& InputController::Dragging() {
    return Slot<InputState>().dragging;
}
Event<Vec3>& InputController::ScaledDragging() {
    return Slot<InputState>().scaledDragging;
}
Event<Vec3, Vec3>& InputController::DragInProgress() {
    return Slot<InputState>().dragInProgress;
}
Event<const PointerEvent&>& InputController::DragEnd() {
    return Slot<InputState>().dragEnd;
}

void InputController::Toggle(bool on) {
    // Must come before the OnDrag below, which checks it.
    _active = on;
    _joystickEnabled = false;
    if (_setup.raycastCatcher) _setup.raycastCatcher->SetActive(on);
    if (on && IsPressed()) {
        if (_hasBegunDrag) OnDrag(_pointer);
        _beginPending = true;
    }
    StopWaitingForJoystick();
}

void InputController::OnPointerDown(const PointerEvent& event) {
    // Kept even while input is off, since Toggle and BeginDrag read it later.
    _pointer = event;
    if (_active) PointerDown().Raise(event.pressPosition);
    SetPressed(true);
}

void InputController::OnPointerUp(const PointerEvent&) {
    if (_active) PointerUp().Raise();
    // A tap that never passed the threshold ends here, and its stopped wait does not reach
    // BeginDrag.
    StopWaitingForJoystick();
    SetPressed(false);
    _beginPending = false;
}

void InputController::OnBeginDrag(const PointerEvent& event) {
    _pointer = event;
    const auto onFinished = [this](bool stopped) {
        if (!stopped) BeginDrag();
    };
    CoroutineController::StartCoroutine(this, WaitForJoystick(), kWaitJoystickCoroutineKey,
                                        {.overrideIfExists = true, .onFinished = onFinished});
}

void InputController::OnDrag(const PointerEvent& event) {
    _pointer = event;
    // The threshold scales with the display: at 200 dots per inch it is 1 unit. Once passed it
    // stays passed, even if the finger returns.
    if (glm::distance(event.position, event.pressPosition) > Display::kDpi * kInitialInputTreshold) {
        _joystickEnabled = true;
    }
    if (_setup.inputType == InputType::LocalJoystick && !_joystickEnabled) return;

    const Vec2 direction = DragDirection(event);
    // Leaves before the other drag events, so an owed DragBegin stays owed for this type.
    if (_setup.inputType == InputType::ScaledScreenSpace) return ScaledDragging().Raise(Vec3(direction, 0));
    if (!_active) return;
    // The exchange pays the debt once, and before the movement is reported.
    if (std::exchange(_beginPending, false)) DragBegin().Raise(Vec3(event.pressPosition, 0));
    Dragging().Raise(event.position, event.delta);
    DragInProgress().Raise(OnGround(direction), Vec3(direction, 0));
}

void InputController::OnEndDrag(const PointerEvent& event) {
    // The next drag has to pass the threshold again.
    _joystickEnabled = false;
    _idle = true;
    if (_active) {
        DragEnd().Raise(event);
    } else {
        _beginPending = false;
    }
}

Routine InputController::WaitForJoystick() {
    while (!_joystickEnabled) co_await Wait::Frame();
}

void InputController::StopWaitingForJoystick() {
    if (CoroutineController::IsCoroutineRunning(kWaitJoystickCoroutineKey)) {
        CoroutineController::StopCoroutine(kWaitJoystickCoroutineKey);
    }
}

void InputController::BeginDrag() {
    _idle = false;
    if (_active) {
        _hasBegunDrag = true;
        DragBegin().Raise(Vec3(_pointer.pressPosition, 0));
    } else {
        _beginPending = true;
    }
}

// On a 1000 by 2000 screen, a pointer at (750, 1000) pressed at (700, 1000) gives (50, 0) for
// LocalJoystick, (250, 0) for ScreenSpace and (0.75, 0.5) for ScaledScreenSpace.
Vec2 InputController::DragDirection(const PointerEvent& event) const {
    switch (_setup.inputType) {
        case InputType::LocalJoystick: return event.position - event.pressPosition;
        case InputType::ScreenSpace: return event.position - kScreenSize / 2.0f;
        case InputType::ScaledScreenSpace: return event.position / kScreenSize;
    }
    return event.position;
}
