#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// Hands out the words of one command. Each throws a message for the user when the command does not fit.
class CommandLine {
public:
    explicit CommandLine(std::string_view line) : _rest(line) {}

    std::string Word();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    /// All that is left, inner spaces kept.
    std::string Rest();
    bool NextIsNumber() const;
    float Seconds();
    int Count();
    Vec2 Point();
    void End() const;

private:
    std::string_view Peek() const;
    float Number(float least, float most);

    std::string_view _rest;
};
