#pragma once

class GameObject;

/// The surprise box's controller and popup.
void BuildSurpriseBox(GameObject& root, bool debugKey);
