#pragma once

#include "game/ui/tutorials/TutorialBase.h"

/// A pulsing hand that only StopActiveTutorial ends.
class TapTutorial : public TutorialBase {
public:
    using TutorialBase::TutorialBase;

protected:
    void Begin(float speed) override { PulseHand(speed); }
};

/// Ends at the first press anywhere.
class DefaultTapTutorial : public TapTutorial {
public:
    using TapTutorial::TapTutorial;

private:
    void Begin(float speed) override;
};

/// Points at one of the player's table buttons and ends when that one is pressed.
class TableButtonTutorial : public TapTutorial {
protected:
    TableButtonTutorial(Setup setup, TutorialType type) : TapTutorial(std::move(setup)), _type(type) {}

private:
    void OnEnable() override;
    void Begin(float speed) override;

    TutorialType _type;
};

class AcceptTutorial : public TableButtonTutorial {
public:
    explicit AcceptTutorial(Setup setup) : TableButtonTutorial(std::move(setup), TutorialType::Accept) {}
};

class WantMoreTutorial : public TableButtonTutorial {
public:
    explicit WantMoreTutorial(Setup setup) : TableButtonTutorial(std::move(setup), TutorialType::WantMore) {}
};

/// Ends at the first press; experienced players get no hand.
class TapToPop : public TutorialBase {
public:
    using TutorialBase::TutorialBase;

private:
    void Begin(float speed) override;
};

/// Ends when the first toy is sent into the fire.
class TapToBurnTutorial : public TutorialBase {
public:
    using TutorialBase::TutorialBase;

private:
    void Begin(float speed) override;
};

/// Ends when a toy is taken from the inventory, by a tap or a drag as the settings have it.
class TapSliderTutorial : public TutorialBase {
public:
    using TutorialBase::TutorialBase;

private:
    void OnEnable() override { HideHandByLevel(); }
    void Begin(float speed) override;
};

/// A hand that swings right and left until the first drag.
class DragTutorial : public TutorialBase {
public:
    using TutorialBase::TutorialBase;

private:
    void Begin(float speed) override;
    void Swing(float distance, float speed);
};

/// A caption alone, until the first drag.
class DragToMatchTutorial : public TutorialBase {
public:
    using TutorialBase::TutorialBase;

private:
    void Begin(float speed) override;
};

/// Ends when a toy has been dragged from the inventory onto the table. The hand slides along its parent's x axis.
class DragAndDropTutorial : public TutorialBase {
public:
    using TutorialBase::TutorialBase;

private:
    void OnEnable() override { HideHandByLevel(); }
    void Begin(float speed) override;

    bool _dragged = false;
};
