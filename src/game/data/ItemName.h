#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The kinds of prop. These are identifiers, matched by the remote prop lists, and are never shown to the player.
/// A toy in the table whose name is not listed here gets a value from `kItemNameCount` on.
// clang-format off
enum class ItemName : std::int32_t {
    Airplane, amongustoy, Ball, BraceletRed, Candelabrum, Cup, Gold, Lock, StoneBlue, StoneGreen, StonePurple,
    StoneRed, StoneYellow, Coin, Dice, Football, Guitar, Hamburger, Heart, horsetoy, horsetoy_tutorial, IceCream,
    Lipstick, Magnet, Microphone, Announcer, Apple, Armor, BombWithTimer, Book, Camera, CashMachine_A, Cell, CokeCup,
    Compass, Crown, Dino, Donuts, FirstAidKit, Hammer, Heart_2, Helmet, Hotdog, Laptop, Map, Mic, PencilBlue,
    PineApple, Popsicle, Rainbow_Circular, Revolver, Rifle01, Sandglass, Telescope, Tricolor, Trophy, TV,
    Variouscircle, octagontoy, octagontoy_tutorial, Panda, Pizza, Radio, Zorbit, Scissors, Shoes, SmartPhone,
    squaretoy, squaretoy_tutorial, AirpodsBox, Alien, AppleWatch, Avocado, BatmanSpinner, ButterflyPopit, CircleToy,
    CircularSpinner, DogBurger, DolarSpinner, EdamamePopit, FlowerSpinner, GalaxyPopit, GamePad, HeadPhone,
    HeartSpinner, HotDogNew, IceCreamPopit, IronmanSpinner, LegoCharacter, MacBookBox, ManPopit, Money,
    MushroomFidgetSpinner, NinjaStarSpinner, NintendoSwitch, OctopusPopit, OctopusToy, Phone, PlanetSpinner,
    PlayingCardsSpinner, PlaystationSpinner, PoopSmile, PS5, Pumpkin, Ram, RubberDuck, RudderSpinner, ShapeSpinner,
    SpidermanSpinner, Strawberry, ThreecircularPopit, TriangleSpinner, TwoPopit, Unicorn, Train, Trumpet, Umbrella,
    Watermelon,
};
// clang-format on

constexpr int kItemNameCount = static_cast<int>(ItemName::Watermelon) + 1;

/// The member with exactly this name.
std::optional<ItemName> ParseItemName(std::string_view text);
