#pragma once

#include <string>

#include "game/leaderboard/model/PlayerIconContainer.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// The player's leaderboard profile, as the settings edit it.
class ProfileController : public SingletonBehaviour<ProfileController> {
public:
    struct Setup {
        std::string policyUrl;
        PlayerIconContainer profileImages;
    };

    explicit ProfileController(Setup setup) : _setup(std::move(setup)) {}

    const std::string& PolicyUrl() const { return _setup.policyUrl; }
    const PlayerIconContainer& ProfileImages() const { return _setup.profileImages; }

    /// An empty name keeps the stored one.
    static void SaveProfileInformation(const std::string& username, int pictureIndex);

private:
    Setup _setup;
};
