#pragma once

class GameObject;

/// The soap level: a mould on a towel, under a pot.
void BuildSoapLevel(GameObject& root);
