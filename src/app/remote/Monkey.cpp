/*
 * Plays at random until the time is up: each turn draws one action by weighted odds, carries it
 * out through the driver, then steps the game by a random number of frames.
 */
#include "app/remote/Monkey.h"

#include "app/remote/Driver.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace {

// Braces evaluate from left to right, so x is drawn before y and the stream is used in a fixed
// order.
Vec2 Anywhere(RandomStream& random) {
    return Vec2{random.Value(), random.Value()} * kScreenSize;
}

Vec2 AnyTarget(const Driver& driver, RandomStream& random) {
    const std::vector<Driver::Target> targets = driver.Targets();
    if (targets.empty()) return Anywhere(random);
    return targets[random.Range(0, static_cast<int>(targets.size()))].point;
}

void DoSomething(Driver& driver, RandomStream& random) {
    const int roll = random.Range(0, 100);
    if (roll < 40) {
        driver.Tap(AnyTarget(driver, random));
    } else if (roll < 55) {
        driver.Tap(Anywhere(random));
    } else if (roll < 83) {
        const Vec2 from = roll < 73 ? AnyTarget(driver, random) : Anywhere(random);
        const Vec2 to = Anywhere(random);
        driver.Drag(from, to, random.Range(0.0f, 0.8f));
    } else if (roll < 87) {
        driver.Down(AnyTarget(driver, random));  // Held into whatever comes next.
    } else if (roll < 89) {
        driver.Type(roll == 87 ? "a <b>d" : "\b\n");
    } else if (roll < 95) {
        // Of the rolls 89 to 94 only 89 pauses, so later turns tend to resume the game; 95
        // likewise is the only one that cuts the network.
        driver.SetPaused(roll == 89);
    } else {
        driver.SetOnline(roll != 95);
    }
}

}  // namespace

void RunMonkey(Driver& driver, RandomStream& random, float seconds) {
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        DoSomething(driver, random);
        // Mostly short gaps, since a second press during an animation is what breaks things.
        const float patience = random.Value();
        // Cubing favours short waits: 0.5 gives 7.5, so 8 frames, while 0.9 gives 44.
        driver.Step(1 + static_cast<int>(patience * patience * patience * 60));
    }
    // The last Down may still be held.
    driver.Up();
    driver.SetPaused(false);
    driver.SetOnline(true);
}
