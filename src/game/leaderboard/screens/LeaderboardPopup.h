#pragma once

#include "engine/core/Scope.h"
#include "game/leaderboard/screens/LeaderboardTabs.h"
#include "sdk/navigation/AsyncPopupView.h"

class MoneyIndicator;

/// Queues the popup, where LeaderboardPopup::Show puts it first.
struct LeaderboardPopupParams : PopupParams {
    static constexpr char kContentType[] = "LeaderboardPopup";

    LeaderboardPopupParams() : PopupParams(kContentType) {}
};

/// All the player's boards. It loads them behind the loading overlay, and closes when one of them ends.
class LeaderboardPopup : public AsyncPopupView {
public:
    struct Setup {
        LeaderboardTabs::Setup tabs;
        Ref<MoneyIndicator> moneyIndicator;
    };

    static constexpr auto& kContentType = LeaderboardPopupParams::kContentType;

    explicit LeaderboardPopup(Setup setup) : _tabs(std::move(setup.tabs)), _moneyIndicator(setup.moneyIndicator) {}

    /// Puts the popup at the front of the wait list.
    static void Show();

    void Open(const std::shared_ptr<PopupParams>& params) override;
    void OnOpened() override;
    void Close() override;

private:
    bool CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>& params) override;
    Routine InitializeContent() override;

    LeaderboardTabs _tabs;
    Ref<MoneyIndicator> _moneyIndicator;
    Scope _showing;  ///< From the request to the close, so that an answer that comes too late finds nobody.
};
