#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/JsonFwd.h"

class Preferences;

/// The rewards that the local service has granted its players, and which of them the game is known to have.
///
/// The client acknowledges no reply, and any reply may be lost on its way, however many carry a reward and however
/// long they take. But the client names the boards that it knows in its requests, and it learns of a board only from
/// the initialise and refresh replies that describe it, each of which it reads whole, rewards first, and it names a
/// board only once its save holds what came with it. So a reward stays on offer, in every such reply, until a request
/// names a board whose every description went out with it: that request is the receipt.
///
/// Rewards are counted from the player's first, in the order they were granted; what is on offer is always the newest
/// of them, since a board that vouches for one reward vouches for every older one.
class OfferedRewards {
public:
    /// No reply carries more, so that the client, which refuses a reply of over 512 KB, can read every one. A reward
    /// record takes about a hundred bytes there, and a player earns about twenty-five a day.
    static constexpr int kMostRewardsInReply = 1000;

    explicit OfferedRewards(Preferences& store) : _store(store) {}

    /// Adds a reward for the player, offered from their next reply on.
    void Grant(std::int64_t playerId, Json reward);
    /// The player has become a member of the board, which no reply has described to them yet.
    void Join(std::int64_t playerId, int boardId);
    /// The rewards that a reply describing these boards to the player carries: the oldest on offer, as many as fit.
    Json Offer(std::int64_t playerId, const std::vector<int>& describedBoards);
    /// The player has named these boards, so the game has kept a reply that described one of them: lets go the
    /// rewards that every such reply carried.
    void TakeReceipt(std::int64_t playerId, const std::vector<int>& namedBoards);

private:
    class PlayerRewards;

    Preferences& _store;
};
