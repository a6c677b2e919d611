#pragma once

class GameObject;

/// The player's own room with its panel and its pet offer. The switch into it goes on the level controller's object.
void BuildMetaRoom(GameObject& root, GameObject& levelController);
