/*
 * Turns one request into one reply in two phases. Read works without the lock: it checks size,
 * method, form and account, and gives back a closure that holds what it parsed. Handle then takes
 * the lock, runs that closure on the store, and commits or reverts before it lets go. Reports go
 * to the tracker and board requests to the leaderboards, which both write to the store given in
 * the setup. Refusals travel as RequestRefused from either phase and become replies in Handle.
 */
#include "local/service/GameMasterService.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "local/service/RequestForm.h"
#include "local/service/ServiceLimits.h"
#include "sdk/gamemaster/ZorbGmHelper.h"

namespace {

constexpr char kReturnCode[] = "ServerReturnCode";
constexpr int kAccepted = 0;
// Goes out with each RequestRefused, whatever its HTTP status, and so also when the store is full.
constexpr int kRefusedForGood = 1;
constexpr int kTryAgain = -1;

struct ReportPath {
    std::string_view path;
    // Parses the form when called and returns the change, which is run later under the lock.
    TrackerService::Change (TrackerService::*read)(const RequestForm&);
};

// Paths are compared whole, so the row for "/tracker/updateSession" doesn't catch
// "/tracker/updateSessionData", and the order of the rows doesn't matter.
constexpr ReportPath kReportPaths[] = {
    {"/tracker/updateSessionData", &TrackerService::UpdateSessionData},
    {"/tracker/updateSessionDataSuccess", &TrackerService::ConfirmSessionData},
    {"/tracker/updateSession", &TrackerService::UpdateLegacySession},
    {"/tracker/updatePlayerProgress", &TrackerService::UpdateProgress},
    {"/tracker/updatePlayerAppsFlyerAttributes", &TrackerService::UpdateAttribution},
    {"/tracker/updatePlayerAdvertiserId", &TrackerService::UpdateAdvertiserId},
    {"/tracker/updatePlayerAbTestAttributes", &TrackerService::UpdateAbTest},
    {"/tracker/updatePlayerPushAttributes", &TrackerService::UpdatePushToken},
    {"/tracker/performance", &TrackerService::ReportPerformance},
};

// Unlike the tracker's, these methods give the whole reply, so Read returns their answer as it is.
struct LeaderboardPath {
    std::string_view path;
    LeaderboardService::Answer (LeaderboardService::*read)(const RequestForm&);
};

/// Those that a full store still answers.
constexpr std::string_view kPathsThatAddNothing[] = {"/getServerTime", "/tracker/updateSessionDataSuccess"};

constexpr LeaderboardPath kLeaderboardPaths[] = {
    {"/leaderboard/refreshLeaderboardData", &LeaderboardService::Refresh},
    {"/leaderboard/getRankingList", &LeaderboardService::GetRankings},
    {"/leaderboard/increaseScore", &LeaderboardService::IncreaseScore},
};

void CheckMethod(const ServiceRequest& request, const std::string& method) {
    if (request.method != method) throw RequestRefused(ServiceReply::kWrongMethod, "This path takes " + method);
}

// The method is checked before the body is parsed, so a GET on a posting path gets kWrongMethod
// whatever its body holds.
RequestForm PostedForm(const ServiceRequest& request) {
    CheckMethod(request, "POST");
    return RequestForm(request.body);
}

// Gives 1 when no text is found for the member, but 0 when there is text that ParseFloat turns
// down. The constructor calls this once, so the multiplier stays the same for the service's life.
float RewardMultiplierIn(const std::string& settings) {
    const auto text = ZorbGmHelper::MemberText(ParseJson(settings).value_or(Json()), "leaderboardRewardMultiplier");
    return text ? ParseFloat(*text).value_or(0) : 1;
}

}  // namespace

std::string GameMasterService::ReadSettings(const std::filesystem::path& file) {
    if (file.empty()) return ReadSettings(Assets::PathOf("service/settings.json"));

    const std::optional<std::string> text = Files::TryRead(file);
    if (!text) throw std::runtime_error("Can't read " + file.string());
    const std::optional<Json> settings = ParseJson(*text);
    if (!settings || !settings->is_object()) throw std::runtime_error(file.string() + " holds no JSON object");
    return WriteJson(*settings);
}

// The initialisers read `_setup` and not the parameter, which has been moved from by then. That
// relies on `_setup` being declared before the other members.
GameMasterService::GameMasterService(Setup setup)
    : _setup(std::move(setup)),
      // With the time, so that two stores made with one seed, as tests and replays make them, still differ.
      _idSeed(_setup.seed ^ static_cast<std::uint64_t>(_setup.clock.UtcNow().UnixMilliseconds())),
      _tracker(_setup.store),
      _leaderboards({.store = _setup.store,
                     .clock = _setup.clock,
                     .gameId = _setup.account.gameId,
                     .rewardMultiplier = RewardMultiplierIn(_setup.settings)}) {
    StartIds();
    // Should this fail, the ids go to the disk with the first request that changes something.
    _setup.store.Commit();
}

// Only RequestRefused becomes a reply here. Other exceptions go on to the caller, after the store
// was put back if an answer threw them.
ServiceReply GameMasterService::Handle(const ServiceRequest& request) {
    try {
        const Answer answer = Read(request);
        Json reply;
        {
            // Held over the commit as well: a revert goes back to the last commit, so it would
            // also undo what another request had changed in between.
            const std::lock_guard lock(_turn);
            // Measured before the answer runs, so the request that takes the store over the limit
            // still goes through, and the next one is refused.
            if (_setup.store.StoredBytes() > ServiceLimits::kMostStoredBytes &&
                std::ranges::count(kPathsThatAddNothing, request.path) == 0) {
                throw RequestRefused(ServiceReply::kStoreFull, "The service has no room for more");
            }
            const std::uint64_t changesBefore = _setup.store.Changes();
            try {
                reply = answer();
            } catch (...) {
                // An answer may throw after its first writes. Left in the store, these would reach
                // the disk with the next request's commit.
                if (_setup.store.Changes() != changesBefore) TakeBack();
                throw;
            }
            // A reply that told of what the disk doesn't hold could be a receipt that a restart takes back, so the
            // request is taken back. The game keeps a report that is answered -1 and sends it again later, where
            // any other code makes it drop the report; since the request changed nothing, the report counts once.
            if (_setup.store.Changes() != changesBefore && !Keep()) {
                TakeBack();
                return {.status = ServiceReply::kUnavailable,
                        .body = WriteJson({{kReturnCode, kTryAgain}, {"error", "The service could not keep this"}})};
            }
        }
        // The reply is a value of its own by now, so writing it out needs no lock.
        return {.body = WriteJson(reply)};
    } catch (const RequestRefused& refusal) {
        return {.status = refusal.Status(),
                .body = WriteJson({{kReturnCode, kRefusedForGood}, {"error", refusal.what()}})};
    }
}

GameMasterService::Answer GameMasterService::Read(const ServiceRequest& request) {
    if (request.body.size() > ServiceLimits::kLargestRequest) {
        throw RequestRefused(ServiceReply::kTooLarge, "The request is too large");
    }
    if (request.path == "/getServerTime") {
        CheckMethod(request, "GET");
        return [this] { return Json{{"timestamp", ToText(_setup.clock.UtcNow().UnixMilliseconds())}}; };
    }
    if (request.path == "/tracker/initialize") {
        const RequestForm form = PostedForm(request);
        CheckAccount(form);
        const std::string& deviceId = form.Text("deviceId", ServiceLimits::kLongestDeviceId);
        if (deviceId.empty()) RequestForm::Refuse("deviceId");
        // `deviceId` is only a reference and the form ends with this block, so the closure takes a
        // copy.
        return [this, deviceId] { return Initialize(deviceId); };
    }

    for (const auto& [path, read] : kReportPaths) {
        if (request.path != path) continue;
        const RequestForm form = PostedForm(request);
        CheckAccount(form);
        // The form is parsed here in the capture, so a bad one is refused before the lock is
        // taken; only `change()` waits its turn.
        return [change = (_tracker.*read)(form)] {
            change();
            return Json{{kReturnCode, kAccepted}};
        };
    }
    for (const auto& [path, read] : kLeaderboardPaths) {
        if (request.path != path) continue;
        const RequestForm form = PostedForm(request);
        CheckGameId(form);  // These requests carry no secret key.
        return (_leaderboards.*read)(form);
    }
    // A known path with the wrong method has thrown kWrongMethod above, so only unknown paths get
    // here.
    throw RequestRefused(ServiceReply::kNotFound, "No such path");
}

Json GameMasterService::Initialize(const std::string& deviceId) {
    const std::int64_t playerId = ServicePlayers(_setup.store).IdOfDevice(deviceId);
    const Json gameSettings = {{"trackProgress", true}, {"liveTuneEnabled", false}, {"leaderboardEnabled", true}};
    // `gameSettings` and `settings` are strings that hold JSON, not nested objects, and so are the
    // two members that Introduce adds.
    Json reply = {{kReturnCode, kAccepted},
                  {"playerId", playerId},
                  {"serverTime", _setup.clock.UtcNow().UnixMilliseconds()},
                  {"countryCode", ServiceBoard::kCountryCode},
                  {"gameSettings", WriteJson(gameSettings)},
                  {"settings", _setup.settings}};
    for (const char* name : {"abTestId", "abTestGroup"}) {
        const std::string key = ServicePlayers::Key(playerId, name);
        // A player without a stored value gets no such member, rather than a 0 that could be taken
        // for a real group.
        if (_setup.store.Has(key)) reply[name] = _setup.store.GetInt(key);
    }
    // Introduce may put the player on new boards, so even a known device's request can change the
    // store.
    reply.update(_leaderboards.Introduce(playerId));
    return reply;
}

void GameMasterService::StartIds() {
    ServicePlayers(_setup.store).StartIds(_idSeed);
}

bool GameMasterService::Keep() {
    // The tracker hears of a commit only once it has worked. On failure Handle calls TakeBack,
    // which turns back the tracker along with the store.
    if (!_setup.store.Commit()) return false;
    _tracker.Kept();
    return true;
}

void GameMasterService::TakeBack() {
    _setup.store.Revert();
    _tracker.TakeBack();
    // They may have been waiting for a commit since the service started.
    StartIds();
}

void GameMasterService::CheckGameId(const RequestForm& form) const {
    if (form.Int("gameId") != _setup.account.gameId) throw RequestRefused(ServiceReply::kForbidden, "Unknown game");
}

void GameMasterService::CheckAccount(const RequestForm& form) const {
    CheckGameId(form);
    if (form.Text("secretKey") != _setup.account.secretKey) {
        throw RequestRefused(ServiceReply::kForbidden, "Wrong secret key");
    }
}
