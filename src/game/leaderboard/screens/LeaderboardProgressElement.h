#pragma once

#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "game/leaderboard/model/LeaderboardParams.h"

class LeaderboardPlayerCellElementUlmar;
class LeaderboardScrollWrapper;
class Text;

/// Plays a climb: the player's row grows, flies from its old place to its new one past the others, and settles.
class LeaderboardProgressElement : public Component {
public:
    struct Setup {
        Ref<LeaderboardScrollWrapper> scroller;
        Template cellElement;
        /// Stands in for the player's row when its old place is out of view, and starts from one of the two points.
        Ref<LeaderboardPlayerCellElementUlmar> dummyPlayerCelElement;
        Ref<Transform> dummyCellDefaultPositionUp;
        Ref<Transform> dummyCellDefaultPositionDown;
        Ref<Text> remainingTimeText;
        std::string remainingTime;  ///< A word within the time left; without one no time is shown.
        float delay = 0.3f;         ///< This and the durations are seconds.
        float scaleAmount = 1.08f;
        float scaleDuration = 0.25f;
        Ease scaleEase = Ease::OutBack;
        float movementDuration = 0.8f;
    };

    explicit LeaderboardProgressElement(Setup setup) : _setup(std::move(setup)) {}

    /// Shows the league as it stood before the climb.
    void Set(LeaderboardParams data);
    Routine Animate();
    static void OnFailedToLoadData();

private:
    void Update() override;
    void OnDisable() override;

    bool HasOwnRow() const;
    int PreviousIndex() const;
    LeaderboardParams BeforeTheClimb() const;
    Transform& TakeMovingRow(int previousRow, int direction);
    void MoveCells(int newRow, int previousRow, int direction);

    Setup _setup;
    LeaderboardParams _data;
};
