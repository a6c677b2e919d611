/*
 * Declares the builders of the two popups for item packs.
 */
#pragma once

class GameObject;

void BuildItemPackPopup(GameObject& screen);
void BuildBubbleItemPackPopup(GameObject& screen);
