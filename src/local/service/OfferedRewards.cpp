#include "local/service/OfferedRewards.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "local/service/ServicePlayers.h"

namespace {

constexpr char kRewards[] = "rewards";         ///< Those on offer, oldest first.
constexpr char kGranted[] = "rewardsGranted";  ///< How many the player has been granted in all.
/// By board id, how many of the player's rewards, counted from the first, every reply that described the board carried.
constexpr char kVouchedFor[] = "rewardsVouchedFor";
/// Where older services counted the replies that had carried each reward, or the rewards an initialise had carried.
constexpr std::array kOlderCounts = {"rewardCarries", "rewardsOffered"};

}  // namespace

/// One player's rewards, as the store holds them.
class OfferedRewards::PlayerRewards {
public:
    PlayerRewards(Preferences& store, std::int64_t playerId) : _store(store), _playerId(playerId) {
        if (const std::optional<Json> rewards = ParseJson(_store.GetString(Key(kRewards)));
            rewards && rewards->is_array()) {
            _onOffer = std::move(*rewards);
        }
        // A store of an older service counted nothing: what it offers are the first rewards.
        _granted = std::max<std::int64_t>(_store.GetLong(Key(kGranted)), OnOffer());
        if (const std::optional<Json> vouched = ParseJson(_store.GetString(Key(kVouchedFor)));
            vouched && vouched->is_object()) {
            for (const auto& [board, count] : vouched->items()) {
                int id = 0;
                const auto [end, error] = std::from_chars(board.data(), board.data() + board.size(), id);
                // Whatever can't be read vouches for nothing, which only keeps rewards on offer for longer.
                if (error == std::errc() && end == board.data() + board.size() && count.is_number_integer())
                    _vouchedFor[id] = count.get<std::int64_t>();
            }
        }
    }

    void Grant(Json reward) {
        _onOffer.push_back(std::move(reward));
        ++_granted;
    }

    void Join(int boardId) {
        // Only replies from now on describe the board, and each carries what was granted up to now, as far as it fits.
        const auto [entry, isNew] = _vouchedFor.try_emplace(boardId, _granted);
        if (!isNew) entry->second = std::min(entry->second, _granted);
    }

    Json Offer(const std::vector<int>& describedBoards) {
        const std::int64_t carried = std::min<std::int64_t>(OnOffer(), kMostRewardsInReply);
        for (const int board : describedBoards) {
            // A board that has no count could have been described before any reward on offer was granted.
            if (const auto found = _vouchedFor.find(board); found != _vouchedFor.end())
                found->second = std::min(found->second, FirstOnOffer() - 1 + carried);
        }
        return Json(_onOffer.begin(), _onOffer.begin() + carried);
    }

    void TakeReceipt(const std::vector<int>& namedBoards) {
        std::int64_t had = 0;
        for (const int board : namedBoards) {
            if (const auto found = _vouchedFor.find(board); found != _vouchedFor.end())
                had = std::max(had, found->second);
        }
        const std::int64_t letGo = std::clamp<std::int64_t>(had - (FirstOnOffer() - 1), 0, OnOffer());
        _onOffer.erase(_onOffer.begin(), _onOffer.begin() + letGo);
    }

    void Save() {
        for (const char* older : kOlderCounts) _store.Delete(Key(older));
        // With nothing on offer, nothing refers to a count, and the player's next reward may be counted as the first.
        if (_onOffer.empty()) {
            for (const char* name : {kRewards, kGranted, kVouchedFor}) _store.Delete(Key(name));
            return;
        }
        // A board that vouches for no reward on offer never will: any reward granted from now on is newer.
        Json vouched = Json::object();
        for (const auto& [board, count] : _vouchedFor) {
            if (count >= FirstOnOffer()) vouched[std::to_string(board)] = count;
        }
        _store.SetString(Key(kRewards), WriteJson(_onOffer));
        _store.SetLong(Key(kGranted), _granted);
        _store.SetString(Key(kVouchedFor), WriteJson(vouched));
    }

private:
    std::string Key(std::string_view name) const { return ServicePlayers::Key(_playerId, name); }
    std::int64_t OnOffer() const { return static_cast<std::int64_t>(_onOffer.size()); }
    std::int64_t FirstOnOffer() const { return _granted - OnOffer() + 1; }

    Preferences& _store;
    std::int64_t _playerId;
    Json _onOffer = Json::array();
    std::int64_t _granted = 0;
    std::map<int, std::int64_t> _vouchedFor;
};

void OfferedRewards::Grant(std::int64_t playerId, Json reward) {
    PlayerRewards rewards(_store, playerId);
    rewards.Grant(std::move(reward));
    rewards.Save();
}

void OfferedRewards::Join(std::int64_t playerId, int boardId) {
    PlayerRewards rewards(_store, playerId);
    rewards.Join(boardId);
    rewards.Save();
}

Json OfferedRewards::Offer(std::int64_t playerId, const std::vector<int>& describedBoards) {
    PlayerRewards rewards(_store, playerId);
    Json offered = rewards.Offer(describedBoards);
    rewards.Save();
    return offered;
}

void OfferedRewards::TakeReceipt(std::int64_t playerId, const std::vector<int>& namedBoards) {
    PlayerRewards rewards(_store, playerId);
    rewards.TakeReceipt(namedBoards);
    rewards.Save();
}
