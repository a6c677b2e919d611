#pragma once

class GameObject;

/// The template of a card in the tray: picture, count, tier stars and both locks.
void BuildPropCard(GameObject& card);
