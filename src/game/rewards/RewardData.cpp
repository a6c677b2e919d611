#include "game/rewards/RewardData.h"

#include <unordered_set>

#include "engine/core/JsonRecord.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr char kInboxKey[] = "reward_unclaimedRewards";
/// A JSON array of texts: "1:3 1001 http://host:8470" is id, player id and address, and a bare "1:3" has no sender.
/// Texts rather than objects, so that a version that knew only bare ids still reads the array.
constexpr char kReceivedKey[] = "reward_receivedRewardIds";

ReceivedReward ReadReceived(const std::string& text) {
    const std::size_t idEnd = text.find(' ');
    ReceivedReward received{.id = text.substr(0, idEnd)};
    if (idEnd == std::string::npos) return received;

    // What can not be read counts for every sender, so that it is never paid again.
    const std::size_t playerEnd = text.find(' ', idEnd + 1);
    if (playerEnd == std::string::npos) return received;
    if (const auto playerId = ParseLong(std::string_view(text).substr(idEnd + 1, playerEnd - idEnd - 1))) {
        received.sender = RewardSender(std::string_view(text).substr(playerEnd + 1), *playerId);
    }
    return received;
}

std::string WriteReceived(const ReceivedReward& received) {
    if (!received.sender) return received.id;
    return received.id + ' ' + ToText(received.sender->playerId) + ' ' + received.sender->service;
}

}  // namespace

RewardData::RewardData() {
    const Preferences& store = Preferences::Current();
    const auto texts = JsonRecord::Parse<std::vector<std::string>>(store.GetString(kReceivedKey));
    for (const std::string& text : texts.value_or(std::vector<std::string>()))
        _receivedIds.push_back(ReadReceived(text));
    const Json stored = ParseJson(store.GetString(kInboxKey)).value_or(Json());
    std::vector<RewardDTO> records;
    for (const Json& element : stored.contains("_list") ? stored["_list"] : stored) {
        try {
            records.push_back(JsonRecord::As<RewardDTO>(element));
        } catch (const JsonShapeError&) {
        }
    }
    UnclaimedRewards().Load(std::move(records));
    if (texts) return;
    // A save from before the ids were kept, or whose ids are lost, has only its records to go by, and does not say
    // who sent them.
    std::unordered_set<std::string> known;
    for (const RewardDTO& record : UnclaimedRewards()) {
        if (known.insert(record.GetId()).second) _receivedIds.push_back({.id = record.GetId()});
    }
    _idsChanged = true;
}

void RewardData::AddReceivedId(std::string rewardId, RewardSender sender) {
    _receivedIds.push_back({.id = std::move(rewardId), .sender = std::move(sender)});
    _idsChanged = true;
}

bool RewardData::ForgetUnoffered(const RewardSender& sender, const std::unordered_set<std::string>& offered) {
    std::unordered_set<std::string> held;
    for (const RewardDTO& record : _unclaimedRewards.Get()) held.insert(record.GetId());
    const bool isAnyForgotten =
        std::erase_if(_receivedIds, [&](const ReceivedReward& received) {
            return received.IsFrom(sender) && !offered.contains(received.id) && !held.contains(received.id);
        }) > 0;
    _idsChanged = _idsChanged || isAnyForgotten;
    return isAnyForgotten;
}

void RewardData::Save() {
    Preferences& store = Preferences::Current();
    _unclaimedRewards.Save(store, kInboxKey);
    if (!std::exchange(_idsChanged, false)) return;
    Json texts = Json::array();
    for (const ReceivedReward& received : _receivedIds) texts.push_back(WriteReceived(received));
    store.SetString(kReceivedKey, WriteJson(texts));
}
