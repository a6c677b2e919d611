#pragma once

#include "app/TemporaryFolder.h"
#include "engine/core/Json.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "local/ads/LocalAdNetwork.h"
#include "scenes/screens/Screens.h"
#include "scenes/sdk/SdkScene.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/ZorbFirebaseController.h"
#include "sdk/navigation/Nav.h"
#include "support/EventJournalEntries.h"
#include "support/ServiceTest.h"

/// A test of the SDK as the game has it, with its screens and stand-ins, but without the game.
class SdkTest : public ServiceTest, public Tracked {
protected:
    /// Builds the scene, which starts with the next frame.
    void Launch() {
        const auto build = [this](GameObject& root) {
            root.AddChild("GameMaster").Add<ZorbGmController>({.serviceUrl = LocalHttpClient::kUrl});
            Screens::BuildNavigation(root);
            SdkScene::Build(root, {.dataDir = folder.Path(), .adAppKey = kAdAppKey});
            ZorbFirebaseController::Initialize();
        };
        runtime->Launch({SdkScene::BeforeScene, build, SdkScene::AfterScene});
    }

    /// Lets half a second pass for the consent form, answers it if it came, and another for the ads to load.
    void SettleConsent() {
        StepSeconds(0.5f);
        if (FindButton("Accept")) Tap("Accept");
        StepSeconds(0.5f);
    }

    void LaunchWithAds() {
        Launch();
        SettleConsent();
    }

    static Ref<Button> FindButton(std::string_view name) {
        const std::vector<Ref<Button>> buttons = Scene::FindAll<Button>();
        const auto found =
            std::ranges::find(buttons, name, [](const auto& button) { return button->GetObject().Name(); });
        return found == buttons.end() ? nullptr : *found;
    }

    /// With the pointer, so whatever covers the button gets the tap instead.
    void Tap(std::string_view name) {
        ASSERT_TRUE(FindButton(name)) << name;
        const Vec2 point = FindButton(name)->GetTransform().Position();
        Input::PressPointer(point);
        Input::ReleasePointer(point);
        StepFrames(2);
    }

    std::vector<Json> Sent(std::string_view receiver, std::string_view event) const {
        return EventsSent(folder.Path(), receiver, event);
    }

    static LocalAdNetwork& Network() { return static_cast<LocalAdNetwork&>(ExternalSdk<AdMediation>::Get()); }
    static LocalAdNetwork::Script& Video() { return Network().ScriptOf(AdFormat::RewardedVideo); }
    static ZorbAdController& Ads() { return *ZorbAdController::Instance(); }
    static std::string OpenOverlay() { return Nav::Overlay().ActiveContentType(); }

    static constexpr char kAdAppKey[] = "secret-app-key";
    TemporaryFolder folder;
};
