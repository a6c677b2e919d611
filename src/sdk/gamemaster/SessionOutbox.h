#pragma once

#include <string>
#include <vector>

#include "sdk/gamemaster/SessionRecords.h"

/// What session reporting has yet to get across, all of it in the preferences so that it outlasts the run.
///
/// Play time and impressions gather, are sealed into a pending entry, and once the service has accepted that entry
/// its key waits to be confirmed.
class SessionOutbox {
public:
    static int Duration();
    static void AddDuration(int seconds);
    static ImpressionDataContainer Impressions();
    static void AddImpression(const ImpressionData& impression);
    static void ClearGathered();

    static SentSessionDataContainer Pending();
    /// Moves what has gathered into a new pending entry.
    static void Seal(std::string key);
    static void MarkAccepted(const SentSessionDataContainer& sent);

    /// Joined by commas.
    static std::string UnconfirmedKeys();
    /// Takes a text that UnconfirmedKeys gave; keys that were added since then stay.
    static void MarkConfirmed(const std::string& keys);
};
