/*
 * Gives typed access to remote settings through static functions, so no GameConfig object is
 * needed. An accessor passes its key and default to Bool, Int, Float or Text, which finds the
 * run's one variable of that key, or makes it on the first request, and returns a reference to it.
 * Short defaults stand here, while the accessors for texts are only declared and take theirs from
 * GameConfigTexts.cpp. GetStarRatioData is the exception: it looks up no setting itself but parses
 * the text it is given.
 */
#pragma once

#include <string_view>
#include <vector>

#include "sdk/gamemaster/RemoteVariables.h"

/// The game's remotely tunable settings, each with its remote key and built-in default. Read a setting where it is
/// used rather than keeping a copy: its value changes when remote settings arrive.
class GameConfig {
public:
    // Values of SliderActionType; with any other, cards take both gestures.
    static constexpr int kSliderDragOnly = 1;
    // A plain int rather than an enum member, so it compares directly with the number read from
    // SliderActionType.
    static constexpr int kSliderTapOnly = 2;

    /// The trading level's goal ratios from a text of whole percents: "5,15,30" gives 0.05, 0.15, 0.30.
    static std::vector<float> GetStarRatioData(const RemoteString& starRatioData);

    // Prop lists, consumable counts and the tab layout.
    static RemoteBool& TabSystemEnabled() { return Bool("tabSystemEnabled", true); }
    static RemoteBool& RewardedCountEnabled() { return Bool("rewardedCountEnabled", false); }
    // Its built-in default is an empty text, whereas the four prop lists after it have full ones.
    static RemoteString& DefaultPropsRemoteData();
    static RemoteString& PopItPropsRemoteData();
    static RemoteString& SpinnerPropsRemoteData();
    static RemoteString& CutePropsRemoteData();
    static RemoteString& TechPropsRemoteData();
    static RemoteBool& ConsumableItemsEnabled() { return Bool("consumableItemsEnabled", true); }
    // This and the two counts after it have separate keys and defaults (1, 2 and 2), so a remote
    // change to one leaves the others alone.
    static RemoteInt& CoinItemDefaultCount() { return Int("coinItemDefaultCount", 1); }
    static RemoteInt& RewardedItemDefaultCount() { return Int("rewardedItemDefaultCount", 2); }
    static RemoteInt& FreeItemUnlockedDefaultCount() { return Int("freeItemUnlockedDefaultCount", 2); }
    static RemoteBool& ShowTierStars() { return Bool("showTierStars", false); }

    // Pack progression and first play.
    static RemoteInt& ItemProgressionType() { return Int("itemProgressionType", 2); }
    static RemoteInt& InitialLevelSetUnlock() { return Int("initialLevelSetUnlock", 1); }
    static RemoteInt& SetUnlockInterval() { return Int("setUnlockInterval", 1); }
    static RemoteInt& InitialMoney() { return Int("initialMoney", 200); }

    // Star ratios and economy.
    static RemoteString& StarRatioData();
    // Like StarRatioData, this gives the raw comma-separated text; whoever reads it has to split
    // and parse it.
    static RemoteString& TierPrices();
    static RemoteFloat& CoinEarnMultiplyCoef() { return Float("coinEarnMultiplyCoef", 65.0f); }
    static RemoteInt& UpgradeCostBaseFactor() { return Int("upgradeCostBaseFactor", 55); }
    static RemoteInt& MultiplyMaxRewardMultiplier() { return Int("multiplyMaxRewardMultiplier", 8); }

    // Trading table, opponent and trade screens.
    static RemoteInt& AIPropRequestCount() { return Int("aiPropRequestCount", 5); }
    // The method's "AI" is written "ai" in the key, as in the other settings with that prefix. The
    // registry tells upper from lower case, so a key has to be written exactly.
    static RemoteFloat& AIApproveMaxRatio() { return Float("aiApproveMaxRatio", 2.0f); }
    static RemoteBool& AITurnBasedApproveCalculation() { return Bool("aiTurnBasedApproveCalculation", true); }
    static RemoteFloat& AITurnBasedApproveValueBase() { return Float("aiTurnBasedApproveValueBase", 0.6f); }
    static RemoteFloat& AITurnBasedApproveValueMultiplier() {
        return Float("aiTurnBasedApproveValueMultiplier", 0.15f);
    }
    static RemoteBool& EmojiEnabled() { return Bool("emojiEnabled", true); }
    static RemoteBool& TableTurnEnabled() { return Bool("tableTurnEnabled", true); }
    static RemoteBool& ForceLevelEnd() { return Bool("forceLevelEnd", false); }
    // The key is "trickEnabled", with a final d that the method's name lacks. Renaming the method
    // is harmless to remote settings; changing the key would cut it off from its remote value.
    static RemoteBool& TrickEnable() { return Bool("trickEnabled", true); }
    static RemoteInt& TrickValueCoef() { return Int("trickValueCoef", 4); }
    static RemoteBool& FastHandAnimation() { return Bool("fastHandAnimation", true); }
    static RemoteBool& FastItemThrow() { return Bool("fastItemThrow", true); }
    static RemoteBool& RivalRandomLocPropThrow() { return Bool("rivalRandomLocPropThrow", true); }
    static RemoteBool& CuteHandEnabled() { return Bool("cuteHandEnabled", true); }
    static RemoteBool& CuteButtonsEnabled() { return Bool("cuteButtonsEnabled", true); }
    static RemoteBool& DividedTableTextureEnabled() { return Bool("dividedTableTextureEnabled", true); }
    static RemoteBool& WhiteTableEnabled() { return Bool("whiteTableEnabled", false); }
    static RemoteBool& DropParticleEnabled() { return Bool("dropParticleEnabled", true); }
    static RemoteBool& JiggleItemsEnabled() { return Bool("jiggleItemsEnabled", false); }
    // The default of 1 equals kSliderDragOnly, so cards take only drags until a remote value says
    // otherwise.
    static RemoteInt& SliderActionType() { return Int("sliderActionType", 1); }
    // Here the key ends in "Enable" just as the method does, unlike "trickEnabled".
    static RemoteBool& TradeButtonTextEnable() { return Bool("tradeButtonTextEnable", true); }
    static RemoteBool& DealValueTextEnabled() { return Bool("dealValueTextEnabled", false); }
    static RemoteBool& LinearIndicatorEnabled() { return Bool("linearIndicatorEnabled", false); }
    // Negated, unlike the Enabled flags around it: true, the default, stands for off.
    static RemoteBool& ProgressBarDisabled() { return Bool("progressBarDisabled", true); }
    static RemoteBool& BubbleRewardedGameEnabled() { return Bool("bubbleRewardedGameEnabled", false); }
    static RemoteBool& TutorialSequenceEnabled() { return Bool("tutorialSequenceEnabled", true); }
    static RemoteBool& BalooFontEnabled() { return Bool("balooFontEnabled", false); }
    static RemoteBool& SoundEnabled() { return Bool("soundEnabled", false); }

    // Level schedule.
    static RemoteBool& MiniGameEnabled() { return Bool("miniGameEnabled", true); }
    // The interval and MiniGameInitial both default to 2 but are independent keys, so tuning one
    // does not move the other.
    static RemoteInt& MiniGameInterval() { return Int("miniGameInterval", 2); }
    static RemoteInt& MiniGameInitial() { return Int("miniGameInitial", 2); }
    static RemoteString& MiniGameOrder();
    static RemoteBool& LevelOrderType2Enabled() { return Bool("levelOrderType2Enabled", false); }
    // Has its own list apart from MiniGameOrder: the default here names five entries, where that
    // one names only "PopIt".
    static RemoteString& LevelOrderType2Order();
    static RemoteBool& PremiumPopItEnabled() { return Bool("premiumPopItEnabled", false); }
    static RemoteInt& PremiumPopItInterval() { return Int("premiumPopItInterval", 1); }

    // Interstitials.
    static RemoteBool& InGameInterstitialEnabled() { return Bool("inGameInterstitialEnabled", true); }
    // The key differs from the method's name in its capital first letter and its platform suffix,
    // so it cannot be worked out from the name.
    static RemoteBool& NewInterstitialSystemEnabled() { return Bool("NewInterstitialSystemEnabledAndroid", false); }

    // Meta game.
    static RemoteBool& MetaGameEnabled() { return Bool("metaGameEnabled", true); }
    // The key says "skins" where the method says "Skin"; keep the key as it is when renaming.
    static RemoteBool& SkinShopEnabled() { return Bool("skinsShopEnabled", false); }
    static RemoteInt& RouletteStepCount() { return Int("rouletteStepCount", 7); }
    static RemoteFloat& RouletteStepTime() { return Float("rouletteStepTime", 0.2f); }
    static RemoteBool& SurpriseBoxEnabled() { return Bool("surpriseBoxEnabled", true); }
    static RemoteInt& SurpriseBoxLevelInterval() { return Int("surpriseBoxLevelInterval", 3); }
    // The lower end of a pair with the next setting, 0.7 to 1.5 by default. The two are separate
    // keys, so change them together when a new minimum would pass the old maximum.
    static RemoteFloat& SurpriseBoxMinCoinMultiplier() { return Float("surpriseBoxMinCoinMultiplier", 0.7f); }
    static RemoteFloat& SurpriseBoxMaxCoinMultiplier() { return Float("surpriseBoxMaxCoinMultiplier", 1.5f); }
    static RemoteBool& PetPopupEnabled() { return Bool("petPopupEnabled", true); }
    static RemoteInt& PetPopUpShowInterval() { return Int("petPopUpShowInterval", 1); }

    // Mini-games.
    static RemoteBool& PopItDiceMinigameOpponentItemUI() { return Bool("popItDiceMinigameOpponentItemUI", false); }
    static RemoteInt& MegaPopItGivenTime() { return Int("megaPopItGivenTime", 15); }
    static RemoteInt& MegaPopItDividedGivenCoin() { return Int("megaPopItDividedGivenCoin", 94); }
    static RemoteBool& PopItProgressEnabled() { return Bool("popItProgressEnabled", true); }

    // Try-fidgets.
    static RemoteBool& TryFidgetsEnabled() { return Bool("tryFidgetsEnabled", true); }
    static RemoteBool& TryFidgetsBothFacesEnabled() { return Bool("tryFidgetsBothFacesEnabled", false); }
    // The try-fidget toys have one list for each kind in TryFidgetObjectType: this one, the
    // spinners and the scale objects.
    static RemoteString& TryFidgetPopitRemoteData();
    static RemoteString& TryFidgetSpinnerRemoteData();
    static RemoteString& TryFidgetScaleRemoteData();
    static RemoteInt& PopItCurrencyRewardValue() { return Int("popItCurrencyRewardValue", 50); }

private:
    // Each gives the run's one variable of that key. The keys are literals, so a view of them never dangles.
    static RemoteBool& Bool(std::string_view key, bool defaultValue);
    // Variables are registered per type, so a key asked for both as Int and as Float would give
    // two unrelated variables. Keep each key to one type.
    static RemoteInt& Int(std::string_view key, int defaultValue);
    // The default counts only when the variable is made. Two accessors that shared a key but not a
    // default would both get whichever default was asked for first.
    static RemoteFloat& Float(std::string_view key, float defaultValue);
    // Takes the default as a C string, so a call for an existing variable builds no std::string
    // from a long literal.
    static RemoteString& Text(std::string_view key, const char* defaultValue);
};
