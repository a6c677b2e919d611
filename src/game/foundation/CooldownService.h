#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/foundation/Cooldown.h"

/// Count-downs by name. Its owner calls `Update` once a frame.
class CooldownService {
public:
    /// Null when the name is taken.
    std::shared_ptr<Cooldown> CreateCooldown(const std::string& name, float duration, bool startRunning,
                                             float modifier = 1);
    void StartCooldown(const std::string& name);
    void ResetCooldown(const std::string& name) { StartCooldown(name); }
    bool RemoveCooldown(const std::string& name) { return _cooldowns.erase(name) > 0; }
    /// True while it counts down, and for an unknown name.
    bool CheckCooldownState(const std::string& name) const;
    void Update(float deltaTime);

private:
    std::map<std::string, std::shared_ptr<Cooldown>> _cooldowns;
};
