#pragma once

#include <cstddef>

/// How much the service takes, so that no stream of requests, however long, makes it grow without end.
/// docs/SERVICE.md gives them to those who run it.
struct ServiceLimits {
    static constexpr std::size_t kLargestRequest = 1 << 20;    ///< Bytes of a request's form.
    static constexpr std::size_t kMostStoredBytes = 64 << 20;  ///< As Preferences::StoredBytes counts them.
    static constexpr std::size_t kLongestDeviceId = 200;       ///< Bytes.
    static constexpr std::size_t kLongestProfile = 1024;       ///< Bytes of a leaderboard profile, as sent.
    static constexpr std::size_t kLongestKeptText = 4096;  ///< Bytes of an advertiser id, push token or attribution.
    static constexpr std::size_t kLongestName = 64;        ///< Bytes of a step name, session key or device model.
    static constexpr int kMostStepTotals = 2000;  ///< For each player: a step's wins are one, its losses another.
    static constexpr int kMostDeviceModels = 1000;
    static constexpr std::size_t kMostUnconfirmedSessions = 1000;  ///< For each player.

    /// Bytes of a line of a request's head or of its chunks, with its line end. The HTTP library's own limit for the
    /// request line and a header line is the same, and it checks that only once it holds the whole line.
    static constexpr std::size_t kLongestLine = 8 << 10;
    static constexpr int kMostHeaderLines = 100;
    static constexpr std::size_t kLargestHead = 32 << 10;  ///< Bytes, from the request line to the empty line.
};
