#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GameContentTypes.h"
#include "game/data/SurpriseBoxData.h"
#include "sdk/navigation/ContentParams.h"

struct SurpriseBoxPopupParams : PopupParams {
    SurpriseBoxPopupParams() : PopupParams(GameContentTypes::kSurpriseBoxPopup) {}

    std::vector<std::shared_ptr<SurpriseBoxData>> SurpriseBoxDataList;
    Action CallBack;  ///< Runs when the popup begins to close.
};

/// Brings a surprise box every few won levels: eight chests of coins, and one with a premium board.
class SurpriseBoxController : public Component {
public:
    struct Setup {
        std::vector<ItemSurpriseBoxData> premiumBoards;  ///< Offered in turn.
        bool debugKey = false;                           ///< The A key brings a box.
    };

    static constexpr int kBoxCount = 9;

    explicit SurpriseBoxController(Setup setup) : _setup(std::move(setup)) {}

    /// Makes the next level the classic pop-it, on this board.
    static void ForceNextLevel(const BoardTemplate& forcedBoard);

    /// Whether winning this level brings a box: its number is a multiple of the interval. 0 brings none, -1 every one.
    static bool IsDue(int playerLevel, int interval);

    /// With priority it takes its turn among the popups of a level's end. Without boards there is no box.
    void OpenPopup(bool priority);

private:
    void Awake() override;
    void Update() override;
    void OnLevelCompleted(bool success);
    std::shared_ptr<SurpriseBoxPopupParams> PreparePopupParams() const;

    Setup _setup;
};
