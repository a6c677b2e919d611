/*
 * Turns a person's actions into input events and simulated frames. Every action ends in Step,
 * which alone advances the runtime, so the game sees each press, move and release in a frame of
 * its own. Queries read the interface, the scene and the navigation as they stand between frames.
 * The pointer's place and whether it is held are kept here, so pointer input should go through
 * these methods.
 */
#include "app/remote/Driver.h"

#include <chrono>
#include <thread>

#include "app/Game.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiScene.h"
#include "engine/visuals/Camera.h"
#include "game/flow/InGameController.h"
#include "game/foundation/InputController.h"
#include "scenes/kit/WorldTarget.h"
#include "sdk/navigation/Nav.h"

void Driver::Step(int frames) {
    using Seconds = std::chrono::duration<double>;
    Runtime& runtime = Runtime::Current();
    for (int frame = 0; frame < frames; ++frame) {
        // A real service needs real time, or every request would time out.
        if (runtime.GetPlatform().http.IsBusy()) std::this_thread::sleep_for(Seconds(kFrame));
        // The clock starts after the sleep, so waiting for the service does not count as logic
        // time.
        const auto start = std::chrono::steady_clock::now();
        runtime.Step(kFrame);
        _lastLogicSeconds = Seconds(std::chrono::steady_clock::now() - start).count();
    }
}

void Driver::Wait(float seconds) {
    // Rounds to whole frames: 0.1 s is 6 frames, and less than half a frame runs none.
    Step(RoundToInt(seconds / kFrame));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. One that already
    // holds costs no frame, and 30 s allows 1800.
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Down(Vec2 point) {
    // Lets go of an earlier press first, so that presses and releases always come in pairs.
    Up();
    _held = true;
    Input::PressPointer(_pointer = point);
    Step();
}

void Driver::Move(Vec2 point) {
    Input::MovePointer(_pointer = point);
    Step();
}

void Driver::Glide(Vec2 point, float seconds) {
    const Vec2 from = _pointer;
    // At least one frame, so that even a glide of no length in time arrives. In 0.1 s there are 6
    // moves, each a sixth of the way from the start, and the last lands on the point itself.
    const int frames = std::max(1, RoundToInt(seconds / kFrame));
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, point, static_cast<float>(frame) / frames));
}

void Driver::Up() {
    // Does nothing and runs no frame when the pointer is not held, so it may be called at any
    // time.
    if (!std::exchange(_held, false)) return;
    Input::ReleasePointer(_pointer);
    Step();
}

void Driver::Tap(Vec2 point) {
    Down(point);
    // With the frame in Down the press lasts three frames, and the release takes a fourth.
    Step(2);
    Up();
}

bool Driver::Tap(std::string_view name) {
    const std::optional<Vec2> point = FindTarget(name);
    if (point) Tap(*point);
    return point.has_value();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Down(from);
    Glide(to, seconds);
    Up();
}

// Sends the text byte by byte but runs one frame for each character: the two UTF-8 bytes of "é"
// arrive in the same frame. Control characters count as key presses only and add no text.
void Driver::Type(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        Input::PressKey(static_cast<Key>(text[at]));
        if (static_cast<unsigned char>(text[at]) >= ' ') Input::Type(std::string(1, text[at]));
        // A following byte of the form 10xxxxxx continues the present character.
        const bool characterGoesOn = at + 1 < text.size() && (text[at + 1] & 0xC0) == 0x80;
        if (!characterGoesOn) Step();
    }
}

void Driver::SetPaused(bool paused) {
    Runtime::Current().SetPaused(paused);
}

void Driver::SetOnline(bool online) {
    _game.SetOnline(online);
}

std::vector<Driver::Target> Driver::Targets() const {
    const UiScene interface;
    std::vector<Target> targets;
    // Interface targets come first, so FindTarget prefers them to a world target of the same name.
    for (auto& [name, point] : interface.Targets()) targets.push_back({std::move(name), point});
    for (const Ref<WorldTarget>& target : Scene::FindAll<WorldTarget>()) {
        const Vec2 point = OnScreen(target->GetTransform().Position());
        const std::vector<GameObject*> hits = interface.Raycast(point);
        // A world target can be reached if nothing of the interface lies over it, or if the
        // topmost hit belongs to the input controller, which is the surface that the level itself
        // is played through.
        const bool uncovered = hits.empty() || hits.front()->GetInParents<InputController>();
        if (target->IsAvailable() && Rect{{0, 0}, kScreenSize}.Contains(point) && uncovered) {
            targets.push_back({target->GetObject().Name(), point});
        }
    }
    return targets;
}

std::optional<Vec2> Driver::FindTarget(std::string_view name) const {
    for (const Target& target : Targets()) {
        if (target.name == name) return target.point;
    }
    return std::nullopt;
}

std::vector<std::string> Driver::Texts() const {
    return UiScene().VisibleTexts();
}

Vec2 Driver::OnScreen(Vec3 worldPoint) {
    // Needs a main camera in the scene.
    return Camera::Main()->WorldToScreenPoint(worldPoint);
}

std::string Driver::Level() const {
    const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
    return level ? level->GetObject().Name() : "";
}

std::string Driver::Panel() const {
    return Nav::Panel().ActiveContentType();
}
std::string Driver::Popup() const {
    return Nav::Popup().ActiveContentType();
}
std::string Driver::Overlay() const {
    return Nav::Overlay().ActiveContentType();
}
