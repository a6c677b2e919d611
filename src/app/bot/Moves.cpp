/*
 * Maps level and screen names to the functions that play them. Bot looks a name up before each act
 * and treats null as having no move of its own, so a new move must be entered here to be used.
 */
#include "app/bot/Moves.h"

#include <map>

namespace {

template <class Move>
Move Find(const std::map<std::string_view, Move>& moves, std::string_view name) {
    const auto found = moves.find(name);
    return found == moves.end() ? nullptr : found->second;
}

}  // namespace

// Names must match the level's object name exactly, as Driver::Level() gives it. Several levels
// may share a move, as "PopIt" and "MegaPopIt" do.
LevelMove FindLevelMove(std::string_view levelName) {
    const std::map<std::string_view, LevelMove> moves{
        {"FidgetCleaning", PlayCleaning}, {"FidgetTrim", PlayTrim}, {"Grating", PlayGrating}, {"FidgetBurn", PlayBurn},
        {"FidgetMatch", PlayMatch},       {"FidgetSort", PlaySort}, {"PopIt", PlayPopIt},     {"MegaPopIt", PlayPopIt},
        {"PopItDice", PlayDuel},          {"Soap", PlaySoap},       {"Tutorial", PlayTrade},  {"Trade", PlayTrade},
    };
    return Find(moves, levelName);
}

ScreenMove FindScreenMove(std::string_view contentType) {
    const std::map<std::string_view, ScreenMove> moves{
        {"SurpriseBoxPopup", OpenChests},
    };
    return Find(moves, contentType);
}
