#pragma once

class GameObject;

/// A mat of toys in pairs, and the box that collects them.
void BuildMatchLevel(GameObject& root);
