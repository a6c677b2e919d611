/*
 * Builds the form posts for the game-master service and judges its replies. A request starts from
 * ZorbGm's common form and tracker address. A reply is accepted when HTTP succeeded and the body
 * carries a ServerReturnCode of 0, which MemberText and TextForm let arrive as a string or a
 * number.
 */
#include "sdk/gamemaster/ZorbGmHelper.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbGmHelper", DebugLevels::Info};

}  // namespace

HttpRequest ZorbGmHelper::TrackerRequest(const char* path, const HttpForm& fields, int timeoutSeconds) {
    HttpForm form = ZorbGm::CreateRequest();
    form.insert(form.end(), fields.begin(), fields.end());
    return {.url = ZorbGm::ZorbGmTrackerUrl() + path, .form = std::move(form), .timeoutSeconds = timeoutSeconds};
}

HttpRequest ZorbGmHelper::PlayerRequest(const char* path, HttpForm fields, int timeoutSeconds) {
    // Goes ahead of the caller's fields, but TrackerRequest still puts the common ones before it.
    fields.emplace(fields.begin(), "playerId", ToText(ZorbGm::PlayerId()));
    return TrackerRequest(path, fields, timeoutSeconds);
}

ZorbGmHelper::ServerResult ZorbGmHelper::GetServerResult(const std::string& responseText) {
    std::optional<Json> reply = ParseJson(responseText);
    if (!reply) {
        kLog.Warning("Response CAN NOT be parsed: " + responseText);
        return {};
    }

    ServerResult result;
    // Read before the reply is moved into the result below, since the move leaves nothing
    // dependable to search.
    const std::optional<std::string> codeText = MemberText(*reply, "ServerReturnCode");
    if (codeText) result.code = ParseInt(*codeText);
    if (reply->is_object()) result.map = std::move(reply);
    // An empty optional never equals 0, so a missing or unreadable code counts as failure.
    result.success = result.code == 0;

    if (!result.success) {
        kLog.Error(codeText ? fmt::format("Server Error! ServerReturnCode: {} result[\"ServerReturnCode\"] = {}",
                                          result.code.value_or(0), *codeText)
                            : "Server Error! ServerReturnCode: -1");
    }
    return result;
}

std::optional<Json> ZorbGmHelper::AcceptedReply(const HttpResponse& response) {
    if (!response.IsOk()) return std::nullopt;
    ServerResult result = GetServerResult(response.body);
    // On success the map is filled, because a code can only have come from an object's member.
    return result.success ? std::move(result.map) : std::nullopt;
}

std::string ZorbGmHelper::Describe(const HttpResponse& response) {
    return fmt::format("\nresponseCode: {}\nerror: {}\ntext: {}", response.status, response.error, response.body);
}

std::string ZorbGmHelper::TextForm(const Json& value) {
    // Handled apart so that the text comes without JSON quotes.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return ToText(value.get<bool>());
    if (value.is_number_float()) return ToText(value.get<double>());
    return WriteJson(value);
}

std::optional<std::string> ZorbGmHelper::MemberText(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return TextForm(*found);
}
