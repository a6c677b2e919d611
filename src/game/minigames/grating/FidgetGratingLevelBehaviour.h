/*
 * Tracks one toy from Configure to completion: UpdateProgress records how far it is grated and
 * calls CompleteJob, which sets _completed and so shuts out further reports.
 */
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/flow/LevelBehaviour.h"

class GrateableObjectBehaviour;

/// Grate a toy down to a heap of shreds.
class FidgetGratingLevelBehaviour : public LevelBehaviour {
public:
    struct Setup {
        Ref<Transform> graterTransform;
        Ref<Transform> plateTransform;
        Ref<Transform> grateableObjectPivot;
        std::vector<Template> grateableObjects;  ///< Played in turn.
        // At or above this the level completes, so the last 0.05 need not be grated.
        float levelCompletionThreshold = 0.95f;
    };

    explicit FidgetGratingLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Configure() override;
    void Dispose() override;

    void UpdateProgress(float progress);
    // Needs the toy from Configure, and counts a play at each call.
    void CompleteJob(bool success);

    Transform& GraterTransform() const { return *_setup.graterTransform; }
    Transform& PlateTransform() const { return *_setup.plateTransform; }
    // Empty before Configure.
    Ref<GrateableObjectBehaviour> GetGrateableObject() const { return _grateableObjectBehaviour; }
    float Progress() const { return _progress; }
    bool IsCompleted() const { return _completed; }

private:
    Setup _setup;
    Ref<GrateableObjectBehaviour> _grateableObjectBehaviour;
    float _progress = 0;
    bool _completed = false;
};
