#pragma once

class GameObject;

/// The cards that tell the player how their save is doing, over every screen but a full-screen ad.
void BuildSaveNotice(GameObject& root);
