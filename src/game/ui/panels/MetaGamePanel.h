#pragma once

#include "sdk/navigation/PanelView.h"

/// Shown while the player is in the room. Its buttons have their own controllers.
class MetaGamePanel : public PanelView {};
