#pragma once

class GameObject;
class SuccessWordsElement;

/// The trade's part of the in-game panel.
struct TradeViews {
    static GameObject& BuildMeter(GameObject& panel);
    static GameObject& BuildProfitBar(GameObject& panel);
    static SuccessWordsElement& BuildDealWord(GameObject& panel);
    static void BuildSpeechBubble(GameObject& panel);
    static void BuildTrickButton(GameObject& panel);
    /// Starts inactive.
    static GameObject& BuildRewardedBubble(GameObject& panel);
};
