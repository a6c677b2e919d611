#pragma once

class Driver;
class RandomStream;

/// Taps, drags, types, pauses and cuts the network at random, and leaves the game resumed and online.
void RunMonkey(Driver& driver, RandomStream& random, float seconds);
