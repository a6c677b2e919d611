#pragma once

class GameObject;
class ItemPickerElement;

/// The in-game panel's dialog with three toys for the rival to stake. It starts hidden.
ItemPickerElement& BuildItemPicker(GameObject& panel);
