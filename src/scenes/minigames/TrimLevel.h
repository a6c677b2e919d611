/*
 * Declares the call that fills an object with the weed-trimming level.
 */
#pragma once

class GameObject;

void BuildTrimLevel(GameObject& root);
