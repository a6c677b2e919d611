/*
 * Queues what the platform reports and hands it to the game a frame at a time. BeginFrame takes
 * all waiting keystrokes but only part of the pointer's queue. The queries read that snapshot and
 * the one before it, so BeginFrame must run before a frame's first query.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Slot.h"

namespace {

// Without the cast, a signed char would make UTF-8 bytes above 0x7F negative, and they would pass
// for control characters.
bool IsControl(char character) {
    return static_cast<unsigned char>(character) < ' ' || character == 0x7F;
}

}  // namespace

Vec2 Input::PointerPosition() {
    return Slot<Input>()._pointer.position;
}

bool Input::IsPointerHeld() {
    return Slot<Input>()._pointer.held;
}
bool Input::WasPointerPressed() {
    return IsPointerHeld() && !Slot<Input>()._lastPointer.held;
}
bool Input::WasPointerReleased() {
    return !IsPointerHeld() && Slot<Input>()._lastPointer.held;
}
bool Input::WasKeyPressed(Key key) {
    return std::ranges::count(Slot<Input>()._keyboard.keys, key) > 0;
}
const std::string& Input::TypedText() {
    return Slot<Input>()._keyboard.text;
}

void Input::MovePointer(Vec2 position) {
    Input& input = Slot<Input>();
    // A move that follows a press still in the queue must count as held, so the newest report
    // decides, not the current pointer.
    const Pointer& latest = input._reported.empty() ? input._pointer : input._reported.back();
    input._reported.push_back({position, latest.held});
}

void Input::PressPointer(Vec2 position) {
    Slot<Input>()._reported.push_back({position, true});
}
void Input::ReleasePointer(Vec2 position) {
    Slot<Input>()._reported.push_back({position, false});
}
void Input::PressKey(Key key) {
    Keyboard& keyboard = Slot<Input>()._reportedKeyboard;
    keyboard.keys.push_back(key);
    if (IsControl(static_cast<char>(key))) keyboard.text += static_cast<char>(key);
}
void Input::Type(const std::string& text) {
    // Bytes of UTF-8 sequences are all above 0x7F, so no character is cut.
    std::ranges::copy_if(text, std::back_inserter(Slot<Input>()._reportedKeyboard.text),
                         [](char character) { return !IsControl(character); });
}

void Input::BeginFrame() {
    _keyboard = std::exchange(_reportedKeyboard, {});
    _lastPointer = _pointer;
    // A move, a press and a release that came together take two frames: the first takes the move
    // and the press, the second the release.
    while (!_reported.empty() && _pointer.held == _lastPointer.held) {
        // A drag's last movement gets a frame of its own, or whatever is dragged would be let go short of it.
        if (_pointer.held && !_reported.front().held && _pointer.position != _lastPointer.position) break;
        _pointer = _reported.front();
        _reported.pop_front();
    }
}
