#pragma once

class GameObject;

void BuildTradeLevel(GameObject& root);
void BuildTutorialLevel(GameObject& root);

/// What the table needs of the main scene: its sounds, and the confetti of every won level.
void BuildTableEffects(GameObject& root);
