/*
 * Declares the builder of the toy-grating level beneath a root.
 */
#pragma once

class GameObject;

void BuildGratingLevel(GameObject& root);
