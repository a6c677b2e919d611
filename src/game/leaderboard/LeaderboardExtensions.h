#pragma once

#include <vector>

#include "engine/platform/Http.h"
#include "engine/routines/Routine.h"
#include "game/leaderboard/model/LeaderboardProfile.h"

struct LeaderboardExtensions {
    using BoardsCallback = std::function<void(const HttpResponse&, const std::vector<int>& ids)>;

    /// Posts a form. Success is status 200 and nothing else.
    static Routine SendRequest(HttpForm form, std::string uri, HttpClient::Callback onSuccess,
                               HttpClient::Callback onFail);
    /// The same, handing the ids of the boards that it was about back to the caller.
    static Routine SendRequest(HttpForm form, std::string uri, std::vector<int> ids, BoardsCallback onSuccess,
                               BoardsCallback onFail);

    /// The seed of whatever must be the same for a player on every device: the low half of their id.
    static int SeedOf(std::int64_t playerId) { return static_cast<int>(playerId); }
    static int SeededIndex(int seed, int count);

    /// Always the same element for one player. Throws for an empty collection.
    template <class T>
    static const T& RandomPlayerSpecific(const LeaderboardProfile& profile, const std::vector<T>& collection) {
        return collection.at(SeededIndex(SeedOf(profile.playerId), static_cast<int>(collection.size())));
    }
};
