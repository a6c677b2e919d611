#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "local/service/ServicePlayers.h"

class RequestForm;

/// Takes the client's reports, one method a path, and keeps running totals and the latest facts for each player.
///
/// Each method reads and checks its report, which needs no store, and gives back what the report does to the store.
/// So the service can parse many reports at once while it applies them one at a time.
class TrackerService {
public:
    using Change = std::function<void()>;

    explicit TrackerService(Preferences& store);

    /// A session counts once, however often it is sent before its key is confirmed.
    Change UpdateSessionData(const RequestForm& form);
    Change ConfirmSessionData(const RequestForm& form);
    Change UpdateLegacySession(const RequestForm& form);
    Change UpdateProgress(const RequestForm& form);
    Change UpdateAttribution(const RequestForm& form);
    Change UpdateAdvertiserId(const RequestForm& form) { return KeepText(form, "advertiserId"); }
    Change UpdateAbTest(const RequestForm& form);
    Change UpdatePushToken(const RequestForm& form) { return KeepText(form, "pushToken"); }
    Change ReportPerformance(const RequestForm& form);

    /// The store has kept what the changes applied since the last call did, or has taken it back, and what the
    /// service counts in memory follows.
    void Kept() { _keptUnconfirmed.clear(); }
    void TakeBack();

private:
    Change KeepText(const RequestForm& form, const char* name);
    void AddTo(std::int64_t playerId, const std::string& total, double amount);
    /// How many keys begin so.
    std::size_t CountKeys(std::string_view prefix) const;
    /// The count of a player's sessions that wait, which a change is about to alter.
    std::size_t& UnconfirmedToChange(std::int64_t playerId);

    Preferences& _store;
    ServicePlayers _players;
    std::map<std::int64_t, std::size_t> _unconfirmed;      ///< How many sessions of each player wait to be confirmed.
    std::map<std::int64_t, std::size_t> _keptUnconfirmed;  ///< Those counts that changed, as the store has them.
};
