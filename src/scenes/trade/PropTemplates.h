#pragma once

class GameObject;
class PropBehaviour;
class PropData;

/// Makes a toy of a definition. Its origin is its middle, it is kinematic until it is dropped, and unturned it rests
/// the right way up: a flat one on its back, a figure on its feet.
PropBehaviour& BuildProp(GameObject& root, const PropData& data);

/// The dust that a toy raises where it lands.
void BuildPropDropEffect(GameObject& root);
