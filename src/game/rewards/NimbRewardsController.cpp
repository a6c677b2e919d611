#include "game/rewards/NimbRewardsController.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Json.h"
#include "engine/routines/Routines.h"
#include "game/data/GameContentTypes.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/service/NimbTypeMapper.h"
#include "game/rewards/NimbGmRewards.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/RewardPopupParams.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"NimbRewardsController", DebugLevels::Debug};

/// The ids of the rewards that have had their popup queued in this run and are not claimed yet.
struct PendingRewards {
    std::unordered_set<std::string> ids;
};

/// The popups that wait for the loading panel to close, in the order they came.
struct PopupsAfterLoading {
    std::vector<RewardModel> rewards;
};

/// The notification of this launch, while it works through the inbox.
struct Notifying {
    RoutineHandle routine;
    int claims = 0;  ///< In this run; a claim while it works makes it start again.
};

/// How many rewards notifying takes on in a frame. A launch may find thousands, and no frame may wait on them.
constexpr int kRewardsPerFrame = 250;

void OpenRewardPopup(const RewardModel& reward) {
    Nav::Popup().Register(std::make_shared<LeagueRewardPopupParams>(reward));
}

ObservableList<RewardDTO>& Inbox() {
    return RewardData::Instance().UnclaimedRewards();
}

/// The sound rewards of some records, those of equal descriptor added up into the first.
class RewardMerge {
public:
    void Add(const RewardDTO& record) {
        RewardModel reward = NimbTypeMapper::Map<RewardModel>(record);
        if (!reward.Validate()) return;
        const auto [similar, isNew] =
            _indexOfDescriptor.try_emplace(reward.CustomReward->GetDescriptor(), _merged.size());
        if (isNew) {
            _merged.push_back(std::move(reward));
        } else {
            _merged[similar->second].CustomReward->Merge(*reward.CustomReward);
        }
    }

    std::vector<RewardModel> Take() { return std::move(_merged); }

private:
    std::vector<RewardModel> _merged;
    std::unordered_map<std::string, std::size_t> _indexOfDescriptor;  ///< So that a long inbox costs its length.
};

/// What notifying makes of the merged rewards: the records that the inbox keeps, and the popups to queue.
///
/// Packing marks nothing pending, since a claim may make notifying start again with a new pack; only Unpack does.
class RewardPack {
public:
    explicit RewardPack(const std::vector<RewardModel>& rewards) {
        // The list may be thousands long, so it is written out only for a log that shows it.
        if (!ZorbLog::IsDebugModeOn()) return;
        Json records = Json::array();
        for (const RewardModel& reward : rewards) records.push_back(NimbTypeMapper::Map<RewardDTO>(reward));
        kLog.Debug("Begin notify: " + WriteJson(records));
    }

    void Add(const RewardModel& reward) {
        RewardDTO record = NimbTypeMapper::Map<RewardDTO>(reward);
        const std::string id = record.GetId();
        kLog.Debug(fmt::format("Request to notify with popup => reward id: {0}", id));
        const bool isNew = !Slot<PendingRewards>().ids.contains(id) && _newIds.insert(id).second;
        if (isNew) kLog.Debug(fmt::format("Not pending, notify reward: {0} => {1}", id, record.ToString()));
        const bool isLeague = reward.SourceType == RewardSourceType::kLeaderboard;
        // A league reward that has had no popup goes while the leaderboard is off.
        if (isNew && isLeague && !LeaderboardConfig::Instance().LeaderboardEnabled()) return;
        _records.push_back(std::move(record));
        if (isNew && isLeague) _popups.push_back(reward);
    }

    /// Puts the records in place of the first so many of the inbox, keeps those that came after them, and queues
    /// the popups.
    void Unpack(int replaced) {
        const std::vector<RewardDTO>& after = Inbox().Items();
        _records.insert(_records.end(), after.begin() + replaced, after.end());
        Inbox().Assign(std::move(_records));
        Slot<PendingRewards>().ids.merge(_newIds);
        for (const RewardModel& reward : _popups) NimbRewardsController::TryOpenRewardPopup(reward);
    }

private:
    std::vector<RewardDTO> _records;
    std::vector<RewardModel> _popups;
    std::unordered_set<std::string> _newIds;  ///< What this pack marks pending once it is unpacked.
};

/// Merges and packs the inbox a slice a frame. What comes meanwhile waits for the next launch.
Routine NotifyInTurns() {
    for (;;) {
        const int claims = Slot<Notifying>().claims;
        const std::vector<RewardDTO> records = Inbox().Items();
        RewardMerge merge;
        for (std::size_t index = 0; index < records.size(); ++index) {
            merge.Add(records[index]);
            if ((index + 1) % kRewardsPerFrame == 0) co_await Wait::Frame();
        }
        const std::vector<RewardModel> rewards = merge.Take();
        RewardPack pack(rewards);
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            pack.Add(rewards[index]);
            if ((index + 1) % kRewardsPerFrame == 0) co_await Wait::Frame();
        }
        // A claim took a record out from under the slices.
        if (claims != Slot<Notifying>().claims) continue;
        pack.Unpack(static_cast<int>(records.size()));
        co_return;
    }
}

int IndexInInbox(const std::string& rewardId) {
    return Inbox().FindIndex([&](const RewardDTO& record) { return record.GetId() == rewardId; });
}

}  // namespace

bool NimbRewardsController::AddRewards(const RewardCollectionDTO& collection) {
    // A service offers a reward in its replies until a request names a board that came with it, since it can't know
    // which of them arrived, and one that came from it before is the same reward again. Another service, or a fresh
    // store of this one, counts its boards anew, so an id is had only from the sender that sent it.
    RewardData& data = RewardData::Instance();
    const RewardSender sender = NimbGmRewards::CurrentSender();
    std::unordered_set<std::string> had;
    for (const ReceivedReward& received : data.ReceivedIds()) {
        if (received.IsFrom(sender)) had.insert(received.id);
    }

    bool taken = false;
    std::unordered_set<std::string> offered;
    for (const RewardDTO& record : collection.rewards) {
        offered.insert(record.GetId());
        if (!had.insert(record.GetId()).second) continue;
        Inbox().Add(record);
        data.AddReceivedId(record.GetId(), sender);
        taken = true;
    }
    // What the sender no longer offers, it will not offer again. An unreadable record may be one that it still
    // offers, though, and forgetting its id would let it in again with the next reply that reads.
    const bool forgot = collection.unreadable == 0 && data.ForgetUnoffered(sender, offered);
    if (taken || forgot) data.Save();
    return taken;
}

bool NimbRewardsController::HasRewards() {
    return Inbox().Count() > 0;
}

void NimbRewardsController::NotifyRewards() {
    RoutineHandle& notifying = Slot<Notifying>().routine;
    if (HasRewards() && !notifying.IsRunning()) notifying = Routines::Start(Owner::Run(), NotifyInTurns());
}

std::vector<RewardModel> NimbRewardsController::ExtractAndMergeRewards() {
    RewardMerge merge;
    for (const RewardDTO& record : Inbox()) merge.Add(record);
    return merge.Take();
}

void NimbRewardsController::NotifyRewardsAsPack(const std::vector<RewardModel>& rewards) {
    RewardPack pack(rewards);
    for (const RewardModel& reward : rewards) pack.Add(reward);
    pack.Unpack(Inbox().Count());
}

void NimbRewardsController::TryOpenRewardPopup(const RewardModel& reward) {
    if (!Nav::Panel().CompareActiveContentType(GameContentTypes::kLoadingPanel)) return OpenRewardPopup(reward);

    // One subscription for them all, since a launch may bring thousands.
    std::vector<RewardModel>& waiting = Slot<PopupsAfterLoading>().rewards;
    if (waiting.empty()) {
        Nav::Panel().Closing.SubscribeOnce(Owner::Run(), [] {
            for (const RewardModel& reward : std::exchange(Slot<PopupsAfterLoading>().rewards, {}))
                OpenRewardPopup(reward);
        });
    }
    waiting.push_back(reward);
}

void NimbRewardsController::ClaimReward(const std::string& rewardId) {
    if (const int index = IndexInInbox(rewardId); index >= 0) {
        Inbox().RemoveAt(index);
        Slot<PendingRewards>().ids.erase(rewardId);
        ++Slot<Notifying>().claims;
    }
    RewardData::Instance().Save();
}

void NimbRewardsController::QuickReward(int rewardSource, std::shared_ptr<CustomRewardBase> reward) {
    Nav::Popup().Register(
        std::make_shared<NimbRewardPopupParams>(RewardModel{rewardSource, rewardSource, std::move(reward)}));
}
