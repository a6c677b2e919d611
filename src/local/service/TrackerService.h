#pragma once

#include <cstdint>
#include <string>

#include "local/service/ServicePlayers.h"

/// Takes the client's reports, one method a path, and keeps running totals and the latest facts for each player.
class TrackerService {
public:
    explicit TrackerService(Preferences& store) : _store(store), _players(store) {}

    /// A session counts once, however often it is sent before its key is confirmed.
    void UpdateSessionData(const RequestForm& form);
    void ConfirmSessionData(const RequestForm& form);
    void UpdateLegacySession(const RequestForm& form);
    void UpdateProgress(const RequestForm& form);
    void UpdateAttribution(const RequestForm& form);
    void UpdateAdvertiserId(const RequestForm& form) { KeepText(form, "advertiserId"); }
    void UpdateAbTest(const RequestForm& form);
    void UpdatePushToken(const RequestForm& form) { KeepText(form, "pushToken"); }
    void ReportPerformance(const RequestForm& form);

private:
    void KeepText(const RequestForm& form, const char* name);
    void AddTo(std::int64_t playerId, const std::string& total, double amount);

    Preferences& _store;
    ServicePlayers _players;
};
