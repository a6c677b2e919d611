#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// Each has the value of the character that it types.
enum class Key : char { A = 'a', D = 'd', K = 'k', L = 'l', Space = ' ', Backspace = '\b', Enter = '\n', Escape = 27 };

/// The one pointer and the keyboard, as they stand in this frame. Positions are in screen space.
class Input {
public:
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static bool WasKeyPressed(Key key);
    /// What the keyboard typed in this frame, in the order it came, as UTF-8: the text, and among it the character of
    /// each press of Backspace, Enter and Escape. A frame may hold many keystrokes, and an editor must take them all.
    static const std::string& TypedText();

    // What the platform reports. A frame sees at most one press or release, so that even the quickest tap is whole.
    static void MovePointer(Vec2 position);
    static void PressPointer(Vec2 position);
    static void ReleasePointer(Vec2 position);
    static void PressKey(Key key);
    /// Control characters in it are dropped: they reach the game as keys.
    static void Type(const std::string& text);

private:
    friend class Runtime;

    struct Pointer {
        Vec2 position{0};
        bool held = false;
    };
    struct Keyboard {
        std::vector<Key> keys;
        std::string text;  ///< With the editing keys in their places.
    };

    void BeginFrame();

    std::deque<Pointer> _reported;
    Pointer _pointer;
    Pointer _lastPointer;
    Keyboard _reportedKeyboard;
    Keyboard _keyboard;
};
