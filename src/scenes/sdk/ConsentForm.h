#pragma once

class GameObject;
class LocalConsentPlatform;

/// The face of the local consent platform: a dialog above all of the game's screens.
void BuildConsentForm(GameObject& root, LocalConsentPlatform& platform);
