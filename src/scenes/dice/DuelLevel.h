#pragma once

class GameObject;

/// The dice duel: two boards face each other across a strip on which the stakes and the die land.
void BuildDuelLevel(GameObject& root);
