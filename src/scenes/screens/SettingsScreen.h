#pragma once

#include "game/ui/settings/SettingsPopup.h"
#include "scenes/kit/Place.h"

/// The vibration and sound switches, side by side in a place about 300 high.
SettingsPopup::Setup BuildSettingsSwitches(UiParent parent, const Anchoring& place);

void BuildSettingsPopup(GameObject& screen);
