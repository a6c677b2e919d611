#pragma once

/// The kinds of the matching game's objects. They are only compared with each other, and never shown.
enum class SelectibleItemType {
    AmongUs, SmartPhone, Octagon, Unicorn, VariousCricle, Popsicle, RainbowCircular, PineApple, BraceletRed,
    Candelabrum, Gold, StoneBlue, StoneGreen, StonePurple, StoneRed, StoneYellow, Camera, CashMachine, Laptop, TV,
    Apple, Dino, Heart, Square, Hamburger, Armor, Hammer, Rifle, Crown, Nimbrel,
};
