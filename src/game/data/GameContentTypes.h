/*
 * Holds the text keys of panels, popups and overlays as constants, so that code naming a screen
 * shares one spelling. They are char arrays: compared with a std::string_view, as in
 * DefaultPopupPriorities, their text counts, but two of them compared directly with == would
 * compare addresses.
 */
#pragma once

/// The keys under which the game's screens are registered and opened.
struct GameContentTypes {
    // Panels.
    static constexpr char kGameOverPanel[] = "GameOverPanel";
    static constexpr char kInGamePanel[] = "InGamePanel";
    static constexpr char kLoadingPanel[] = "LoadingPanel";
    static constexpr char kMainMenuPanel[] = "MainMenuPanel";
    static constexpr char kSkinShopPanel[] = "SkinShopPanel";
    static constexpr char kTryFidgetsPanel[] = "TryFidgetsPanel";
    static constexpr char kMetaGamePanel[] = "MetaGamePanel";
    static constexpr char kInventoryPanel[] = "InventoryPanel";

    // Popups.
    static constexpr char kSettingsPopup[] = "SettingsPopup";
    // DefaultPopupPriorities gives this one no rank, so GetPriority returns -1 for it.
    static constexpr char kNotEnoughCoinPopup[] = "NotEnoughCoinPopup";
    static constexpr char kBonusLevelPopup[] = "BonusLevelPopup";
    static constexpr char kBubbleItemPackPopup[] = "BubbleItemPackPopup";
    static constexpr char kSurpriseBoxPopup[] = "SurpriseBoxPopup";
    static constexpr char kPremiumPopItPopup[] = "PremiumPopItPopup";
    static constexpr char kPetPopup[] = "PetPopup";
    static constexpr char kTryFidgetClaimPopup[] = "TryFidgetClaimPopup";
    // A popup although its text lacks that ending; DefaultPopupPriorities ranks it 99, just below
    // the bubble pack's 100.
    static constexpr char kItemPack[] = "ItemPack";

    // Overlays.
    static constexpr char kNoInternetOverlay[] = "NoInternetOverlay";
    static constexpr char kPlayerInfoOverlay[] = "PlayerInfoOverlay";
    static constexpr char kLanguagesOverlay[] = "LanguagesOverlay";
};
