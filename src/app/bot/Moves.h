#pragma once

#include <string_view>

#include "app/bot/Bot.h"
#include "engine/core/Math.h"

/// Looks at the level and does one small thing towards winning it, or nothing while it has to wait.
using LevelMove = void (*)(Driver& driver);
/// Does one small thing on a screen, or returns false to leave it to the names of the screen's buttons.
using ScreenMove = bool (*)(Driver& driver, Offers offers);

/// Null for a name that has none.
LevelMove FindLevelMove(std::string_view levelName);
ScreenMove FindScreenMove(std::string_view contentType);

// One file each, beside this one.
void PlayBurn(Driver& driver);
void PlayMatch(Driver& driver);
void PlaySort(Driver& driver);
/// With the finger down, brings the sorting game's pipe over a place.
void SteerPipe(Driver& driver, Vec3 place);
void PlayPopIt(Driver& driver);
void PlayDuel(Driver& driver);
void PlaySoap(Driver& driver);
bool OpenChests(Driver& driver, Offers offers);
void PlayTrade(Driver& driver);
void PlayCleaning(Driver& driver);
void PlayTrim(Driver& driver);
void PlayGrating(Driver& driver);
