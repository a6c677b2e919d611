#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Http.h"

/// What all requests to the game-master service have in common.
class ZorbGmHelper {
public:
    static constexpr int kTimeoutSeconds = 10;
    static constexpr int kNoTimeout = 0;
    static constexpr float kRetrySeconds = 10;

    struct ServerResult {
        bool success = false;     ///< "ServerReturnCode" is 0.
        std::optional<int> code;  ///< Nothing when it is absent or no number.
        std::optional<Json> map;  ///< The reply, when it is an object.
    };

    /// A post to a tracker path: the common fields, then these.
    static HttpRequest TrackerRequest(const char* path, const HttpForm& fields, int timeoutSeconds);
    /// The same, with the player's id ahead of the fields.
    static HttpRequest PlayerRequest(const char* path, HttpForm fields, int timeoutSeconds = kTimeoutSeconds);

    static ServerResult GetServerResult(const std::string& responseText);
    /// The reply of a request that succeeded both on the wire and at the service.
    static std::optional<Json> AcceptedReply(const HttpResponse& response);
    /// The lines that follow the headline of a failure in the log.
    static std::string Describe(const HttpResponse& response);

    /// A string as it is, anything else as the text that reads back as it.
    static std::string TextForm(const Json& value);
    /// The text form of an object's member; nothing when it is absent or null.
    static std::optional<std::string> MemberText(const Json& object, const char* name);
};
