#pragma once

/// Decides when to ask the player for a store rating: first at a threshold of occasions, then at an interval.
class ZorbRateUsController {
public:
    /// Creates the remote settings of the rules. Called once, after the scene is built.
    static void Initialize();
    /// Counts one occasion, and runs the store's review flow if that is due and the network is quick.
    static void ShowRateUs();
};
