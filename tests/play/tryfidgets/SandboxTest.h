#pragma once

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/tryfidgets/panel/TryFidgetItemElementBehaviour.h"
#include "play/PlayTest.h"

/// A test of the whole game that visits the try-fidgets sandbox.
class SandboxTest : public PlayTest {
protected:
    void LaunchInSandbox(const std::string& settingChanges = "{}") {
        LaunchInLevel("Trade", settingChanges);
        Enter();
    }

    void Enter() {
        Press("TryFidgets");
        Settle();
        ASSERT_EQ(driver->Panel(), GameContentTypes::kTryFidgetsPanel);
    }

    void OpenTab(std::string_view name) {
        Press(name);
        Settle();
    }

    /// Waits out fades, and closes the interstitials that come meanwhile.
    void Settle() {
        do driver->Wait(1.5f);
        while (Runtime::Current().IsPaused() && (Press("Close"), true) && !HasFailure());
    }

    /// Those of the open page, in their order.
    static std::vector<Ref<TryFidgetItemElementBehaviour>> Cards() {
        return Scene::FindAll<TryFidgetItemElementBehaviour>();
    }

    /// The names on the first cards.
    static std::vector<std::string> CardNames(size_t count) {
        std::vector<std::string> names;
        for (const auto& card : Cards()) names.push_back(card->ObjectData().Data().Name());
        names.resize(count);
        return names;
    }

    static bool Owns(int card) { return Cards().at(card)->ObjectData().IsUnlocked(); }
};
