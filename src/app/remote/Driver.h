#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class Game;

/// Works a game with no window as a person would: through the pointer, the keyboard and the platform's signals, on a
/// simulated 60 Hz clock. Every action runs the frames that it takes.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// Something that can be pressed now, in the interface or the world.
    struct Target {
        std::string name;
        Vec2 point{0};
    };

    explicit Driver(Game& game) : _game(game) {}

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Tells whether the condition came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

    void Down(Vec2 point);
    void Move(Vec2 point);
    /// Moves there evenly.
    void Glide(Vec2 point, float seconds);
    void Up();
    Vec2 Pointer() const { return _pointer; }
    void Tap(Vec2 point);
    /// False when no such target can be pressed.
    bool Tap(std::string_view name);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// A backspace or line feed in the text is that key.
    void Type(std::string_view text);

    void SetPaused(bool paused);
    void SetOnline(bool online);

    std::vector<Target> Targets() const;
    std::optional<Vec2> FindTarget(std::string_view name) const;
    std::vector<std::string> Texts() const;
    static Vec2 OnScreen(Vec3 worldPoint);

    /// Names of the level's template and of the open screens; empty for none.
    std::string Level() const;
    std::string Panel() const;
    std::string Popup() const;
    std::string Overlay() const;

    /// The real time that the last frame took.
    double LastLogicSeconds() const { return _lastLogicSeconds; }

private:
    Game& _game;
    Vec2 _pointer{0};
    bool _held = false;
    double _lastLogicSeconds = 0;
};
