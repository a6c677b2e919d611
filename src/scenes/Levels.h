#pragma once

/// Registers the template of every level under "Levels/Level_" and its name.
void RegisterLevels();
