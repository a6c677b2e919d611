#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"

class Driver;

enum class Offers { Decline, Take };

/// Plays the game through the pointer alone, from wherever it is. It spends no coins.
///
/// A level is played by its entry in Moves.cpp. A screen needs one only if the names of its buttons do not tell the
/// way on: "Accept" takes an offer, "Decline" refuses it, and "Continue", "Close" and "Back" just lead on.
class Bot : public Tracked {
public:
    struct Result {
        std::string name;
        bool won = false;
    };

    explicit Bot(Driver& driver, Offers offers = Offers::Decline);

    /// Until that many levels have ended and the next has started. Throws when none ends for 300 s.
    std::vector<Result> Play(int levels);
    /// Does the next small thing, which takes at least one frame.
    void Act();

private:
    bool AnswerScreen(const std::string& screen);

    Driver& _driver;
    Offers _offers;
    std::vector<Result> _results;
    int _levelsStarted = 0;                   ///< Of those that followed a result.
    std::map<std::string, int> _offersTried;  ///< By screen, in this level.
};
