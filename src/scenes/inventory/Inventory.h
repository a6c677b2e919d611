#pragma once

class GameObject;

/// The catcher of game input, behind every screen.
void BuildGameInput(GameObject& root);

/// The owned props' controllers, the shop with its popup, and the tray. Comes after the navigation.
void BuildInventory(GameObject& root);
