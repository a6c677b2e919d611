#include "engine/ui/EventSystem.h"

#include "engine/core/Guarded.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScene.h"

namespace {

/// The object itself, or the nearest above it, that has an enabled handler of that kind.
template <class Handler>
GameObject* NearestWith(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) return &object;
    }
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? NearestWith<Handler>(parent->GetObject()) : nullptr;
}

template <class Handler>
void Send(const Ref<GameObject>& receiver, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!receiver) return;
    for (const Ref<Component>& component : receiver->GetAll<Component>()) {
        const Ref<Handler> handler = component.As<Handler>();
        if (handler && component->IsEnabled()) Guarded([&] { (*handler.*method)(event); });
    }
}

}  // namespace

EventSystem::EventSystem() {
    Runtime::Current().Phase(FramePhase::Input).Subscribe(Owner::Run(), [this] { Update(); });
}

std::vector<Ref<GameObject>> EventSystem::Raycast(Vec2 screenPoint) {
    const std::vector<GameObject*> hits = UiScene().Raycast(screenPoint);
    return {hits.begin(), hits.end()};
}

bool EventSystem::IsPointerOverUi() {
    return !UiScene().Raycast(Input::PointerPosition()).empty();
}

GameObject* EventSystem::PressReceiver(GameObject& hit) {
    GameObject* down = NearestWith<IPointerDownHandler>(hit);
    return down ? down : NearestWith<IPointerClickHandler>(hit);
}

void EventSystem::Update() {
    if (Input::WasPointerPressed()) BeginPress(Input::PointerPosition());
    if (_press) Move(Input::PointerPosition());
    if (_press && !Input::IsPointerHeld()) EndPress();
}

void EventSystem::BeginPress(Vec2 position) {
    const std::vector<Ref<GameObject>> hits = Raycast(position);
    if (hits.empty()) return;
    GameObject& hit = *hits.front();
    _press = Press{
        .event = {.position = position, .pressPosition = position},
        .hit = hit,
        .pressed = PressReceiver(hit),
        .clickable = NearestWith<IPointerClickHandler>(hit),
        .draggable = NearestWith<IDragHandler>(hit),
    };
    Send(_press->pressed, &IPointerDownHandler::OnPointerDown, _press->event);
}

void EventSystem::Move(Vec2 position) {
    Press& press = *_press;
    press.event.delta = position - std::exchange(press.event.position, position);
    if (press.event.delta == Vec2(0) || !press.draggable) return;

    if (!press.dragging && glm::distance(position, press.event.pressPosition) >= kDragThreshold) {
        press.dragging = true;
        if (press.clickable != press.draggable) press.clickable = nullptr;
        if (press.pressed != press.draggable) {
            Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, press.event);
        }
        Send(press.draggable, &IDragHandler::OnBeginDrag, press.event);
    }
    if (press.dragging) Send(press.draggable, &IDragHandler::OnDrag, press.event);
}

void EventSystem::EndPress() {
    const Press press = *std::exchange(_press, std::nullopt);
    const bool clicked = EndsInClick(press);
    Send(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
    if (clicked) Send(press.clickable, &IPointerClickHandler::OnPointerClick, press.event);
    if (press.dragging) Send(press.draggable, &IDragHandler::OnEndDrag, press.event);
}

bool EventSystem::EndsInClick(const Press& press) {
    if (!press.clickable) return false;
    if (press.hit && !press.hit->IsActiveInHierarchy()) {
        return press.hit->Get<RectTransform>()->Contains(press.event.position);
    }
    const std::vector<Ref<GameObject>> hits = Raycast(press.event.position);
    if (hits.empty()) return false;
    GameObject& front = *hits.front();
    if (press.clickable == NearestWith<IPointerClickHandler>(front)) return true;
    // Content that moved by itself, such as a row gliding to the card just picked, may carry what was pressed away
    // from under a finger that stayed put: the tap is still for it, unless something else has come over the content.
    return press.draggable && press.draggable == NearestWith<IDragHandler>(front) &&
           press.clickable->IsActiveInHierarchy();
}
