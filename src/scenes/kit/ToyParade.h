#pragma once

#include <string_view>

#include "scenes/kit/Place.h"

/// One large toy between two small ones, all swaying gently; as wide as the screen and about 560 high.
GameObject& AddToyParade(UiParent parent, Vec2 center, std::string_view left, std::string_view star,
                         std::string_view right);
