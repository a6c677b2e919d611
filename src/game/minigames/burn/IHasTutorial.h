#pragma once

#include "engine/core/Event.h"
#include "game/ui/tutorials/TutorialData.h"

/// A part of a level that describes a hint of its own.
class IHasTutorial {
public:
    virtual const TutorialData& GetTutorialData() const = 0;

    /// The description is ready.
    Event<> ActivateTutorial;

protected:
    ~IHasTutorial() = default;
};
