#pragma once

#include "engine/ui/UiComponent.h"

/// Cuts the graphics below its object off at the bounds of its rectangle, for the eye and for the pointer.
class RectClip : public UiComponent {};
