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

private:
    Change KeepText(const RequestForm& form, const char* name);
    void AddTo(std::int64_t playerId, const std::string& total, double amount);
    /// How many keys begin so.
    std::size_t CountKeys(std::string_view prefix) const;

    Preferences& _store;
    ServicePlayers _players;
    std::map<std::int64_t, std::size_t> _unconfirmed;  ///< How many sessions of each player wait to be confirmed.
};
