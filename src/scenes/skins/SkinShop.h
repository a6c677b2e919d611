#pragma once

#include <map>
#include <vector>

#include "game/data/SkinData.h"

class GameObject;

/// From assets/data/skins.json. A row's picture is its thumbnail and, where it says how often to repeat it, its
/// texture.
std::map<SkinTarget, std::vector<SkinData>> LoadSkins();

/// The shop's panel and cameras. Comes after the tray, which it hides.
void BuildSkinShop(GameObject& root, bool debugKey);
