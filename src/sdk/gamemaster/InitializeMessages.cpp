/*
 * Builds the form that introduces the install and turns the answer into an InitializeReply.
 * Reading is all or nothing: a refusal, a missing required field or unusable settings each give an
 * empty optional, so the caller gets no half-filled reply.
 */
#include "sdk/gamemaster/InitializeMessages.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Strings.h"
#include "sdk/gamemaster/ZorbGmHelper.h"

HttpRequest InitializeRequest(const ZorbGmConfig& config, int timeoutSeconds) {
    HttpForm fields = {{"platform", ToText(config.PlatformId())},
                       {"environment", ToText(ZorbGmConfig::kEnvironment)},
                       {"deviceId", config.DeviceId()},
                       {"userAge", ToText(config.UserAge())},
                       {"lang", config.Language()},
                       {"deviceModel", config.DeviceModel()},
                       {"deviceOs", config.DeviceOs()},
                       {"clientVersion", ToText(config.ClientVersion())},
                       {"locale", ZorbGmConfig::kLocale}};
    // The field is left out altogether when there is no advertising id, instead of being sent
    // empty.
    if (!config.AdvertisingId().empty()) fields.emplace_back("advertiserId", config.AdvertisingId());
    return ZorbGmHelper::TrackerRequest("/initialize", fields, timeoutSeconds);
}

std::optional<InitializeReply> InitializeReply::Read(const HttpResponse& response) {
    std::optional<Json> parameters = ZorbGmHelper::AcceptedReply(response);
    if (!parameters) return std::nullopt;

    InitializeReply reply;
    reply.parameters = std::move(*parameters);
    try {
        // Reads from the member, because the local parameters have just been moved from.
        const JsonRecord record(reply.parameters);
        reply.playerId = record.Require<std::int64_t>("playerId");
        // The test is optional, but an id makes the group required too.
        if (record.Has("abTestId"))
            reply.abTest = {record.Require<int>("abTestId"), record.Require<int>("abTestGroup")};
        record.Read("serverTime", reply.serverTime);
        // The settings arrive as JSON text inside a string, so they need a parse of their own.
        const auto gameSettings = ZorbGmGameSettings::FromJson(record.Require<std::string>("gameSettings"));
        if (reply.playerId == 0 || !gameSettings) return std::nullopt;
        reply.gameSettings = *gameSettings;
    } catch (const JsonShapeError&) {
        return std::nullopt;
    }
    return reply;
}
