/*
 * Sends the three leaderboard requests and turns each reply into records for a callback. A public
 * request routine builds its form and passes it, with its Endpoint, to Request, which adds the
 * player and game ids and sends it; Deliver then runs the endpoint's reader on the body. The first
 * boards come another way: Connect waits for the initialise reply, and TakeFirstBoards stores them
 * in _leaderboardCollectionInfo. Until that is set, each request routine answers with nothing and
 * sends nothing, so Connect has to come first.
 */
#include "game/leaderboard/service/NimbGmLeaderboard.h"

#include <fmt/ranges.h>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/routines/Wait.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "game/leaderboard/LeaderboardExtensions.h"
#include "game/leaderboard/NimbLeaderboardController.h"
#include "game/rewards/NimbGmRewards.h"
#include "sdk/gamemaster/DateTexts.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmHelper.h"
#include "sdk/gamemaster/ZorbRemoteSettingsProvider.h"
#include "sdk/runtime/DateTimeExtensions.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"NimbGmLeaderboard", DebugLevels::Debug};

template <class Record>
using Reply = NimbGmLeaderboard::Reply<Record>;

/// One of the three paths.
template <class Record>
struct Endpoint {
    const char* name;
    const char* path;
    const char* failure;  ///< The headline in the log.
    // A plain function pointer lets the three endpoints be constexpr. The reader may throw on a
    // bad body, because Deliver catches it.
    Reply<Record> (*read)(const std::string& body);
};

void LogInfo(const std::string& line) {
    kLog.Info("<color=yellow>" + line + "</color>");
}

/// The rewards go to the inbox first, whatever becomes of the boards.
Reply<LeaderboardInfoDTO> ReadBoards(const Json& reply) {
    const JsonRecord record(reply);
    if (const auto rewards = ZorbGmHelper::MemberText(reply, "rewards")) NimbGmRewards::PushRewardData(*rewards);
    // A reply without boards gives nothing without throwing, so Deliver logs no failure for it.
    if (!record.Has("leaderboards")) return std::nullopt;

    // The member is itself a string of JSON array text, so it is parsed a second time here.
    const auto boards =
        LeaderboardCollectionDTO::FromArrayText(record.Require<std::string>("leaderboards")).Leaderboards;
    for (const LeaderboardInfoDTO& board : boards) {
        LogInfo(fmt::format("Incoming LB id:{}, mode: {}, Expires:{}", board.Id, board.Mode,
                            GeneralDateText(DateTimeExtensions::FromUnixTimestamp(board.ExpiresOn))));
    }
    return boards;
}

Reply<LeaderboardInfoDTO> ReadRefresh(const std::string& body) {
    // A body that does not parse goes on as a default Json value, so ReadBoards settles the
    // result.
    return ReadBoards(ParseJson(body).value_or(Json()));
}

Reply<LeaderboardRankingDTO> ReadRankings(const std::string& body) {
    // Here the whole body is the array text, with no enclosing object as in the refresh reply.
    auto rankings = LeaderboardRankingCollectionDTO::FromArrayText(body).Leaderboards;
    LogInfo(fmt::format("Getting ranking lists for {} leaderboards.", rankings.size()));
    for (const LeaderboardRankingDTO& ranking : rankings) {
        LogInfo(fmt::format("Leaderboard {}, player count: {}", ranking.LeaderBoardId, ranking.Players.size()));
    }
    return rankings;
}

Reply<IncreaseScoreDTO> ReadIncreases(const std::string& body) {
    auto increases = IncreaseScoreResponseDTO::FromArrayText(body).Leaderboards;
    // Gathered for the log line alone; the callback gets the full records.
    std::vector<int> ids;
    for (const IncreaseScoreDTO& increase : increases) ids.push_back(increase.LeaderBoardId);
    LogInfo("Increase score response came for " + NimbGmLeaderboard::GetUpdateIdRequest(ids));
    return increases;
}

// Stands in for a missing GetRankingList callback: rankings that do arrive are dropped without a
// word, and a failure leaves this warning.
void WarnOfUnheardFailure(const Reply<LeaderboardRankingDTO>& rankings) {
    if (!rankings) Log::Warning("LB: Data Load callback is null");
}

constexpr Endpoint<LeaderboardInfoDTO> kRefresh{"RefreshLeaderboardData", "/leaderboard/refreshLeaderboardData",
                                                "Refresh Leaderboard Data request failed", ReadRefresh};
constexpr Endpoint<LeaderboardRankingDTO> kRanking{"GetRankingList", "/leaderboard/getRankingList",
                                                   "Get Ranking List request failed.", ReadRankings};
constexpr Endpoint<IncreaseScoreDTO> kIncrease{"IncreaseScore", "/leaderboard/increaseScore",
                                               "IncreaseScore response is invalid", ReadIncreases};

template <class Record>
void Deliver(const Endpoint<Record>& endpoint, const HttpResponse& response,
             const NimbGmLeaderboard::Callback<Record>& callback) {
    kLog.Debug(fmt::format("{} {}", response.status, response.body));
    try {
        // Reader and callback share one try block, so the failure headline below is also logged
        // when it was the callback that threw.
        callback(endpoint.read(response.body));
    } catch (const std::exception& error) {
        kLog.Error(fmt::format("<color=yellow>{}\nResponse Code: {}\nResult: {}</color>", endpoint.failure,
                               response.status, response.body));
        kLog.Error(fmt::format("Error message: {}", error.what()));
        // This call is outside the try block, so an exception from it leaves Deliver.
        callback(std::nullopt);
    }
}

/// The caller's ids come first in the form. There is no secret key in it.
///
/// A request that names boards is the service's receipt for the rewards that came with them, so while the save does
/// not hold a reward that a reply brought, it waits for the end of the frame that took it, and fails if the save can't
/// be written then.
template <class Record>
Routine Request(Endpoint<Record> endpoint, std::string ids, HttpForm form,
                NimbGmLeaderboard::Callback<Record> callback) {
    // With ids "" the request goes out at once; with "12,15" it first waits for any reward not yet
    // kept.
    if (!ids.empty() && !NimbGmRewards::AreKept()) {
        // A failing save has to end the wait too, or the routine would stay suspended for as long
        // as the rewards could not be written.
        const auto keptOrFailing = [] { return NimbGmRewards::AreKept() || Preferences::Current().IsFailing(); };
        co_await Wait::Until(keptOrFailing);
        // Either condition may have ended the wait, so the rewards are checked again before
        // sending.
        if (!NimbGmRewards::AreKept()) {
            kLog.Warning(
                fmt::format("{} is not sent: the save does not hold the rewards of boards {} yet", endpoint.name, ids));
            co_return callback(std::nullopt);
        }
    }
    LogInfo(fmt::format("Sending {} request for {}", endpoint.name, ids));
    // For GetRankingList the form ends up as playerId, gameId, leaderboards.
    form.insert(form.begin(),
                {{"playerId", ToText(ZorbGm::PlayerId())}, {"gameId", ToText(ZorbGm::Config().GameId())}});
    // Each lambda holds its own copy of the callback, so neither depends on this routine's frame.
    co_await LeaderboardExtensions::SendRequest(
        std::move(form), ZorbGm::ZorbGmBaseUrl() + endpoint.path,
        [endpoint, callback](const HttpResponse& response) { Deliver(endpoint, response, callback); },
        [callback](const HttpResponse&) { callback(std::nullopt); });
}

}  // namespace

void NimbGmLeaderboard::Connect() {
    ZorbGm::DoAfterInitialized(this, [this](const Json& parameters, const ZorbGmGameSettings&) {
        // The parameters are copied into the inner callback, since it may run after the reference
        // given to the outer one has ended.
        ZorbGm::RemoteSettings().DoAfterInitialized(this, [this, parameters] { TakeFirstBoards(parameters); });
    });
}

void NimbGmLeaderboard::TakeFirstBoards(const Json& parameters) {
    // Boards are taken once, and later calls change nothing. While leaderboards are disabled the
    // collection stays unset, so requests answer with nothing and Initialized is not raised.
    if (_leaderboardCollectionInfo || !LeaderboardConfig::Instance().LeaderboardEnabled()) return;
    try {
        const Reply<LeaderboardInfoDTO> boards = ReadBoards(parameters);
        if (!boards) return;
        // RefreshLeaderboardData sends this region back as its countryCode, so it is set before
        // anyone hears of the boards.
        if (const auto region = ZorbGm::ReplyText("countryCode")) LeaderboardDataUlmar::Instance().SetRegion(*region);
        NimbLeaderboardController::Instance()->SetLeaderboardCollection(*boards);
        // Stored only after the controller has taken the boards, so a JsonShapeError thrown there
        // leaves this class uninitialised. A request made from inside that call is still answered
        // with nothing.
        _leaderboardCollectionInfo = {*boards};
    } catch (const JsonShapeError& error) {
        kLog.Error(fmt::format("The first boards are unreadable: {}", error.what()));
        return;
    }
    // Raised outside the try block, so a listener's JsonShapeError is not reported as unreadable
    // boards.
    _initialized.Raise(*_leaderboardCollectionInfo);
}

// With the boards already there, the action runs before this returns; otherwise it runs once, when
// TakeFirstBoards raises the event.
void NimbGmLeaderboard::DoAfterInitialized(Owner owner, std::function<void(const LeaderboardCollectionDTO&)> action) {
    if (_leaderboardCollectionInfo) {
        action(*_leaderboardCollectionInfo);
    } else {
        _initialized.SubscribeOnce(owner, std::move(action));
    }
}

Routine NimbGmLeaderboard::RefreshLeaderboardData(Callback<LeaderboardInfoDTO> onRefresh,
                                                  std::vector<int> leaderboardIds) {
    if (!_leaderboardCollectionInfo) co_return onRefresh(std::nullopt);

    const LeaderboardDataUlmar& player = LeaderboardDataUlmar::Instance();
    const std::string ids = GetUpdateIdRequest(leaderboardIds);
    HttpForm form = {{"countryCode", player.Region()}, {"lbPlayerData", player.SerializedPlayerProfile()}};
    // Without ids the field is left out altogether, whereas the other two requests send it even
    // when it is empty.
    if (!ids.empty()) form.emplace_back("leaderboards", ids);
    co_await Request(kRefresh, ids, form, onRefresh);
}

Routine NimbGmLeaderboard::GetRankingList(Callback<LeaderboardRankingDTO> onDataLoad, std::vector<int> leaderboardIds) {
    // Has to come before the check below, because calling an empty std::function throws.
    if (!onDataLoad) onDataLoad = WarnOfUnheardFailure;
    if (!_leaderboardCollectionInfo) co_return onDataLoad(std::nullopt);

    const std::string ids = GetUpdateIdRequest(leaderboardIds);
    const HttpForm form = {{"leaderboards", ids}};
    co_await Request(kRanking, ids, form, onDataLoad);
}

Routine NimbGmLeaderboard::IncreaseScore(Callback<IncreaseScoreDTO> onRankChange, std::int64_t deltaScore,
                                         std::vector<int> leaderboardIds) {
    if (!_leaderboardCollectionInfo) co_return onRankChange(std::nullopt);

    const std::string ids = GetUpdateIdRequest(leaderboardIds);
    const HttpForm form = {{"leaderboards", ids},
                           {"playerData", LeaderboardDataUlmar::Instance().SerializedPlayerProfile()},
                           {"deltaScore", ToText(deltaScore)}};
    co_await Request(kIncrease, ids, form, onRankChange);
}

std::string NimbGmLeaderboard::GetUpdateIdRequest(const std::vector<int>& leaderboardIds) {
    // No ids give an empty string, which Request takes to mean that no boards are named; a single
    // id has no comma.
    return fmt::format("{}", fmt::join(leaderboardIds, ","));
}
