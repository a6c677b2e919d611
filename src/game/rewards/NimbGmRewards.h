#pragma once

#include <string>

/// Where the service's replies enter the reward inbox.
class NimbGmRewards {
public:
    /// Takes the text of an array of reward records. Unreadable text adds nothing.
    static void PushRewardData(const std::string& rewardsData);
};
