// The text settings of GameConfig, whose defaults are too long for its header. A prop list holds entries of
// "name:unlock type[:videos]"; the try-fidget lists have the same shape, with a price for toys bought with coins.

#include "game/data/GameConfig.h"

// Without a remote value this list has no entries at all, so a reader must cope with an empty
// text.
RemoteString& GameConfig::DefaultPropsRemoteData() {
    return Text("defaultPropsRemoteData", "");
}

// In this list "IceCreamPopit:3:1" has unlock type 3 and one video, while "Popsicle:2" and
// "Apple:0" have no video count. Adjacent literals join into one text, so a line that is continued
// must end in a comma; without it "ManPopit:2" and "PineApple:3:1" would fuse into one entry.
RemoteString& GameConfig::PopItPropsRemoteData() {
    return Text(
        "popItPropsRemoteData",
        "squaretoy:0,octagontoy:0,Apple:0,Heart_2:0,IceCreamPopit:3:1,OctopusPopit:3:1,Popsicle:2,ManPopit:2,"
        "PineApple:3:1,ButterflyPopit:2,ThreecircularPopit:3:1,Tricolor:3:1,Variouscircle:3:1,Rainbow_Circular:3:1,"
        "Dino:3:1,amongustoy:3:1,horsetoy:3:1");
}

// The names are spelled as in ItemName, "DolarSpinner" included, so correcting the spelling here
// alone would break the match.
RemoteString& GameConfig::SpinnerPropsRemoteData() {
    return Text("spinnerPropsRemoteData",
                "BatmanSpinner:0,CircularSpinner:0,DolarSpinner:2,FlowerSpinner:2,MushroomFidgetSpinner:3:1,"
                "NinjaStarSpinner:3:1,PlanetSpinner:3:1,PlaystationSpinner:3:1,RudderSpinner:2,ShapeSpinner:2");
}

RemoteString& GameConfig::CutePropsRemoteData() {
    return Text(
        "cutePropsRemoteData",
        "Alien:0,Avocado:0,CircleToy:0,LegoCharacter:3:1,Money:3:1,Strawberry:3:1,TwoPopit:3:1,Dice:3:1,"
        "GalaxyPopit:3:1,RubberDuck:3:1,EdamamePopit:2,Heart:2,HotDogNew:3:1,Shoes:2,DogBurger:3:1,OctopusToy:2,"
        "Pumpkin:3:1,Ram:3:1,Train:2,Trumpet:3:1,Guitar:3:1,PoopSmile:3:1,Revolver:3:1,Unicorn:3:1,Zorbit:3:1,"
        "Hammer:3:1,Rifle01:3:1,Crown:3:1,Trophy:3:1");
}

RemoteString& GameConfig::TechPropsRemoteData() {
    return Text("techPropsRemoteData",
                "Gamepad:0,HeadPhone:0,Radio:0,AppleWatch:3:1,BombWithTimer:3:1,AirpodsBox:3:1,CashMachine_A:3:1,PS5:2,"
                "Announcer:2,Camera:2,Laptop:2,Phone:2,MacBookBox:3:1,NintendoSwitch:3:1,TV:3:1");
}

RemoteString& GameConfig::StarRatioData() {
    // GetStarRatioData turns this into 0.1 three times, the same result as its fallback for an
    // empty text. The pieces must be whole percents, and the key differs from the method's name.
    return Text("integerStarRatioData", "10,10,10");
}

RemoteString& GameConfig::TierPrices() {
    // Twelve whole-number prices in rising order, from 150 up to 75000.
    return Text("tierPrices", "150,300,600,1200,2400,3600,5000,10000,15000,25000,50000,75000");
}

RemoteString& GameConfig::MiniGameOrder() {
    // A single entry needs no comma; further ones would be separated as in LevelOrderType2Order.
    return Text("miniGameOrder", "PopIt");
}

RemoteString& GameConfig::LevelOrderType2Order() {
    return Text("levelOrderType2Order", "PopIt,Trade,Soap,FidgetTrim,FidgetCleaning");
}

RemoteString& GameConfig::TryFidgetPopitRemoteData() {
    // The meaning of the third field depends on the unlock type: "Batman:3:1" asks for one video,
    // while "Burger:2:2400" costs 2400 coins. Entries of type 0 have no third field.
    return Text("tryFidgetPopitRemoteData",
                "Apple:0,Avocado:0,Batman:3:1,Burger:2:2400,CaptainAmerica:3:1,Carrot:2:2400,Dino:0,Dolphin:0,"
                "DrinkTheCup:2:2400,Fries:2:2400,Frog:3:1,IceCream:0,Mjollnir:0,Nimbrel:0,Pineapple:2:4800,"
                "PoopRainbow:3:1,Popsicle:0,Rainbow:0,ShootingStar:0,Spiderman:3:1,Strawberry:3:1,Superman:2:4800,"
                "Unicorn:3:1,Yoda:3:1");
}

RemoteString& GameConfig::TryFidgetSpinnerRemoteData() {
    // Names here lack the ending used in SpinnerPropsRemoteData, "Batman" against "BatmanSpinner",
    // so entries cannot be copied between the two lists unchanged.
    return Text("tryFidgetSpinnerRemoteData",
                "Batman:0,Circular:0,Dolar:3:1,Flower:2:2400,Heart:3:1,Ironman:3:1,Mushroom:3:1,NinjaStar:0,"
                "Planet:2:4800,PlayingCards:3:1,Playstation:3:1,Rudder:0,Shape:2:4800,Spiderman:3:1,Triangle:0");
}

RemoteString& GameConfig::TryFidgetScaleRemoteData() {
    // Read like the pop-it list: "Pencil:2:4800" costs 4800 coins and "GamePad:3:1" takes one
    // video.
    return Text("tryFidgetScaleRemoteData",
                "Allien:0,Airplane:0,CircleToy:3:1,Dogburger:2:2400,GamePad:3:1,OctopusToy:3:1,Panda:0,Pencil:2:4800,"
                "PoopSmile:3:1,Pumpkin:3:1,Ram:0,RubberDuck:3:1,Strawberry:3:1,Unicorn:3:1");
}
