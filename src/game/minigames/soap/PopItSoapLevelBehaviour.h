#pragma once

#include "game/flow/LevelBehaviour.h"

/// The soap level: pour, turn the mould over, peel it off and admire. It cannot be lost.
class PopItSoapLevelBehaviour : public LevelBehaviour {
public:
    struct Setup {
        Ref<GameObject> normalCamera;
        Ref<GameObject> extractionCamera;
    };

    explicit PopItSoapLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// Empty outside the level.
    static Ref<PopItSoapLevelBehaviour> Instance();

    void Configure() override;
    void Dispose() override;
    void ChangeCam(bool normal);

private:
    void Awake() override;

    Setup _setup;
};
