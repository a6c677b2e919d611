/*
 * Declares the builder of the toy-washing level beneath a root.
 */
#pragma once

class GameObject;

void BuildCleaningLevel(GameObject& root);
