/*
 * Declares the builders that fill a given root with a pop-it level.
 */
#pragma once

class GameObject;

void BuildPopItLevel(GameObject& root);
void BuildMegaPopItLevel(GameObject& root);
