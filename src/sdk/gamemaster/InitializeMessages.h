#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Json.h"
#include "engine/platform/Http.h"
#include "sdk/gamemaster/ZorbGmConfig.h"
#include "sdk/gamemaster/ZorbGmGameSettings.h"

/// Introduces this install to the service.
HttpRequest InitializeRequest(const ZorbGmConfig& config, int timeoutSeconds);

/// The service's answer, checked as a whole before the client stores any of it.
struct InitializeReply {
    struct AbTest {
        int id = 0;
        int group = 0;
    };

    /// Nothing for a refusal, and for an acceptance that the client could not go on with.
    static std::optional<InitializeReply> Read(const HttpResponse& response);

    Json parameters;  ///< The whole reply.
    std::int64_t playerId = 0;
    std::optional<AbTest> abTest;
    ZorbGmGameSettings gameSettings;
    std::optional<std::int64_t> serverTime;  ///< Unix milliseconds.
};
