#pragma once

#include "local/service/GameMasterService.h"
#include "local/service/LocalHttpClient.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmController.h"
#include "support/RuntimeTest.h"

/// A test inside a run whose requests reach the local service. The service and its state outlast Restart.
class ServiceTest : public RuntimeTest {
protected:
    ServiceTest() {
        SetRemoteSettings("{}");
        platform.http.respond = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            for (const auto& [path, script] : scripted) {
                if (request.url.ends_with(path)) return script;
            }
            HttpRequest local = request;
            const std::string_view base = std::string_view(serviceUrl).substr(0, serviceUrl.find_last_not_of('/') + 1);
            if (local.url.starts_with(base)) local.url = LocalHttpClient::kUrl + local.url.substr(base.size());
            return LocalHttpClient(*service).Answer(local);
        };
    }

    /// A JSON object, handed out from the next initialisation on.
    void SetRemoteSettings(std::string settings) {
        service.emplace(
            GameMasterService::Setup{.store = serviceStore, .clock = platform.clock, .settings = std::move(settings)});
    }

    /// Puts the controller in the scene; it starts with the next frame.
    void AddGameMaster(ZorbGmController::Setup setup = {.serviceUrl = LocalHttpClient::kUrl}) {
        Scene::Instantiate("GameMaster", [&](GameObject& object) { object.Add<ZorbGmController>(setup); });
    }

    /// Goes on until the remote settings are ready.
    void StartGameMaster() {
        AddGameMaster({.serviceUrl = serviceUrl});
        ASSERT_TRUE(StepUntil(ZorbGmControllerBase::IsInitialized));
    }

    std::vector<HttpRequest> RequestsTo(std::string_view path) const {
        std::vector<HttpRequest> requests = platform.http.requests;
        std::erase_if(requests, [&](const HttpRequest& request) { return !request.url.ends_with(path); });
        return requests;
    }

    static std::string FieldOf(const HttpRequest& request, std::string_view name) {
        const auto field = std::ranges::find(request.form, name, &HttpForm::value_type::first);
        return field == request.form.end() ? "(absent)" : field->second;
    }

    /// Where StartGameMaster finds the service. Under any address, it is the same one.
    std::string serviceUrl = LocalHttpClient::kUrl;
    KillablePreferences serviceStore;
    std::optional<GameMasterService> service;
    /// Answers that take the service's place, by the end of the path. An empty one keeps requests waiting.
    std::map<std::string, std::optional<HttpResponse>> scripted;
};
