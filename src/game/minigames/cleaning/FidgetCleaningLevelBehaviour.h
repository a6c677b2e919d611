/*
 * Holds the state shared by the washing tool and the progress bar. The tool reads the toy through
 * CurrentFidget and reports through ChangeProgress; the bar hears ProgressChanged and runs
 * CompleteCallback when the threshold is reached.
 */
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/flow/LevelBehaviour.h"
#include "game/minigames/cleaning/IProgressLevel.h"

class BaseTool;
class FidgetBehaviour;

/// Wash the mud off a toy with a jet of water. It cannot be lost.
class FidgetCleaningLevelBehaviour : public LevelBehaviour, public IProgressLevel {
public:
    struct Setup {
        std::vector<Template> fidgets;  ///< One is picked at random.
        Vec3 fidgetSpawnPoint{0};
        Ref<BaseTool> tool;
        float completeThreshold = 1;
        bool displayProgressBar = true;
    };

    explicit FidgetCleaningLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Configure() override;
    void Dispose() override;

    // Must not be called before Configure, which fills the reference.
    FidgetBehaviour& CurrentFidget() const { return *_currentFidget; }
    // The value is stored before the event is raised, so a listener that calls Progress already
    // gets the new one.
    void ChangeProgress(float progress) { ProgressChanged.Raise(_progress = progress); }

    Action CompleteCallback() override;
    float CompleteThreshold() const override { return _setup.completeThreshold; }
    bool DisplayProgressBar() const override { return _setup.displayProgressBar; }
    float Progress() const override { return _progress; }

private:
    Setup _setup;
    Ref<FidgetBehaviour> _currentFidget;
    float _progress = 0;
    bool _completed = false;
};
