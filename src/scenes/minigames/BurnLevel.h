#pragma once

class GameObject;

/// A conveyor belt of toys that runs past a fireplace.
void BuildBurnLevel(GameObject& root);
