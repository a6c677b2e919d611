#pragma once

#include "game/ui/tutorials/TutorialController.h"

/// The way into the room and back. It puts the level away, with its tray and its hint, and brings them out again.
class MetaGameButtonElement : public Component {
public:
    /// Enter and leave: at once from a trading level, behind the cross-fade from any other.
    void Activate();
    void Deactivate();

    void Switch();
    void TurnBack();
    /// Plays again the hint that was the latest on entering.
    void ContinueTutorial();

private:
    void Pass(Action change);
    void EndTransitionSoon();
    Routine EndTransition();

    bool _lastInventoryPanelState = false;
    std::optional<TutorialSaveData> _lastTutorialData;
};
