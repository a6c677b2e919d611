/*
 * Turns a prop's name into its ItemName by position: the index of the text in the table is the
 * number of the enum member. The table must therefore hold the same names in the same order as the
 * enum. The assertion catches a missing or an extra name but not two that are swapped, so add a
 * new name at the same place in both lists.
 */
#include "game/data/ItemName.h"

#include <algorithm>
#include <iterator>

namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "Airplane", "amongustoy", "Ball", "BraceletRed", "Candelabrum", "Cup", "Gold", "Lock", "StoneBlue", "StoneGreen",
    "StonePurple", "StoneRed", "StoneYellow", "Coin", "Dice", "Football", "Guitar", "Hamburger", "Heart", "horsetoy",
    "horsetoy_tutorial", "IceCream", "Lipstick", "Magnet", "Microphone", "Announcer", "Apple", "Armor",
    "BombWithTimer", "Book", "Camera", "CashMachine_A", "Cell", "CokeCup", "Compass", "Crown", "Dino", "Donuts",
    "FirstAidKit", "Hammer", "Heart_2", "Helmet", "Hotdog", "Laptop", "Map", "Mic", "PencilBlue", "PineApple",
    "Popsicle", "Rainbow_Circular", "Revolver", "Rifle01", "Sandglass", "Telescope", "Tricolor", "Trophy", "TV",
    "Variouscircle", "octagontoy", "octagontoy_tutorial", "Panda", "Pizza", "Radio", "Zorbit", "Scissors", "Shoes",
    "SmartPhone", "squaretoy", "squaretoy_tutorial", "AirpodsBox", "Alien", "AppleWatch", "Avocado", "BatmanSpinner",
    "ButterflyPopit", "CircleToy", "CircularSpinner", "DogBurger", "DolarSpinner", "EdamamePopit", "FlowerSpinner",
    "GalaxyPopit", "GamePad", "HeadPhone", "HeartSpinner", "HotDogNew", "IceCreamPopit", "IronmanSpinner",
    "LegoCharacter", "MacBookBox", "ManPopit", "Money", "MushroomFidgetSpinner", "NinjaStarSpinner", "NintendoSwitch",
    "OctopusPopit", "OctopusToy", "Phone", "PlanetSpinner", "PlayingCardsSpinner", "PlaystationSpinner", "PoopSmile",
    "PS5", "Pumpkin", "Ram", "RubberDuck", "RudderSpinner", "ShapeSpinner", "SpidermanSpinner", "Strawberry",
    "ThreecircularPopit", "TriangleSpinner", "TwoPopit", "Unicorn", "Train", "Trumpet", "Umbrella", "Watermelon",
};
// clang-format on
static_assert(std::size(kNames) == kItemNameCount);

}  // namespace

// Nothing is trimmed or folded: "Apple" is found at index 26, while "apple" gives nullopt.
std::optional<ItemName> ParseItemName(std::string_view text) {
    const auto found = std::ranges::find(kNames, text);
    // Without this check a miss would be cast to kItemNameCount, a value that belongs to toys not
    // listed in the enum.
    if (found == std::end(kNames)) return std::nullopt;
    // "Ball" stands at offset 2, which is ItemName::Ball.
    return static_cast<ItemName>(found - std::begin(kNames));
}
