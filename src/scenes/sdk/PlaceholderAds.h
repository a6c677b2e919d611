#pragma once

class GameObject;
class LocalAdNetwork;

/// The height of the strip along the bottom of the screen that the banner takes. Controls stay above it.
inline constexpr float kBannerHeight = 110;

/// The face of the local ad network: a banner, an interstitial and a video, each plainly marked as a placeholder.
void BuildPlaceholderAds(GameObject& root, LocalAdNetwork& network);
