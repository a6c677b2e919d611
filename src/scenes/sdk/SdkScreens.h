#pragma once

/// The SDK's own screens in the game's look: loading, no video, no connection, update, tracking and consent.
void AddSdkScreens();
