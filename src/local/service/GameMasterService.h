#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/JsonFwd.h"
#include "local/service/LeaderboardService.h"
#include "local/service/ServiceMessage.h"
#include "local/service/TrackerService.h"
#include "sdk/gamemaster/GameMasterAccount.h"

/// Stands in for the game-master service: turns a request into a reply. It needs no run of the game, and knows nothing
/// of how requests travel; see LocalHttpClient and ServiceHttpServer for that.
///
/// Requests may come from several threads. Each is read (decoded, checked and parsed) on its own, and then applied to
/// the store one at a time.
class GameMasterService {
public:
    struct Setup {
        Preferences& store;  ///< The service's own, never the game's save.
        const Clock& clock;
        GameMasterAccount account;
        std::string settings = "{}";  ///< The remote settings to hand out: a JSON object.
        std::uint64_t seed = 0;       ///< With the time, where a new store starts its player ids.
    };

    /// Throws when the file can't be read or holds no JSON object. With no file, the settings that ship with the game.
    static std::string ReadSettings(const std::filesystem::path& file = {});

    explicit GameMasterService(Setup setup);

    /// What a request changes is committed before it is answered. One that is refused, or whose changes can't be
    /// committed, changes nothing.
    ServiceReply Handle(const ServiceRequest& request);

private:
    /// What a request does to the store, and its reply.
    using Answer = std::function<Json()>;

    Answer Read(const ServiceRequest& request);
    Json Initialize(const std::string& deviceId);
    void CheckGameId(const RequestForm& form) const;
    void CheckAccount(const RequestForm& form) const;
    /// Draws where the store's player ids start, if it has not done so yet.
    void StartIds();
    /// Commits what the requests applied since the last commit changed, or tells that it can't.
    bool Keep();
    /// Goes back to the last commit.
    void TakeBack();

    Setup _setup;
    std::uint64_t _idSeed;
    std::mutex _turn;  ///< Held while an answer runs.
    TrackerService _tracker;
    LeaderboardService _leaderboards;
};
