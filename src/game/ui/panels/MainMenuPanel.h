#pragma once

#include "game/meta/levelend/GameOverPanelElementTargets.h"
#include "sdk/navigation/PanelView.h"

class Text;

/// Shown over a level until play begins: the level's number, and the ways to everything around the table.
class MainMenuPanel : public PanelView {
public:
    struct Setup {
        Ref<Text> levelText;
        Ref<GameObject> skinMenuButton;
        Ref<GameObject> tryFidgetButton;
        Ref<GameObject> metaGameButton;
        GameOverPanelElementTargets defaultElementTarget;
        GameOverPanelElementTargets upwardElementTarget;  ///< Clear of a mini-game's play area.
    };

    explicit MainMenuPanel(Setup setup) : _setup(std::move(setup)) {}

    /// Runs the action once, in the first frame in which the menu is the active panel.
    static void DoWhenShown(Owner owner, std::function<void(MainMenuPanel&)> action);

    /// Whether the menu is the open panel over a level still in play, with no popup or overlay open or waiting: where
    /// a debug key may open a screen without cutting into anything.
    static bool IsShownAlone();

    void Open(const std::shared_ptr<PanelParams>& params) override;

    void ToggleSkinMenuButton(bool shown);
    void ToggleTryFidgetsButton(bool shown);
    void ToggleMetaGameButton(bool shown);
    void OnSettingsButtonClick();

    void MoveElementsUpward() { _setup.upwardElementTarget.Execute(); }
    void ResetElementsPos() { _setup.defaultElementTarget.Execute(); }

private:
    Setup _setup;
};
