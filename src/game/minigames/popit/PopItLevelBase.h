#pragma once

#include "game/flow/LevelBehaviour.h"

class MeshRenderer;

/// What the classic and the mega pop-it level share: one board on a changing background, and the hint to tap it.
class PopItLevelBase : public LevelBehaviour {
public:
    static constexpr float kCompletionDelay = 2;  ///< Seconds.

    Transform& PlayerBoardSpawnPoint() const { return *_playerBoardSpawnPoint; }

protected:
    PopItLevelBase(Ref<Transform> playerBoardSpawnPoint, Ref<MeshRenderer> background)
        : _playerBoardSpawnPoint(playerBoardSpawnPoint), _background(background) {}

    void Awake() override;
    /// The first press ends it, and so opens the in-game panel.
    void PlayTapTutorial();

private:
    Ref<Transform> _playerBoardSpawnPoint;
    Ref<MeshRenderer> _background;
};
