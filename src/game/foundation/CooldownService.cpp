/*
 * Keeps count-downs in a map by name and steps them together.
 */
#include "game/foundation/CooldownService.h"

std::shared_ptr<Cooldown> CooldownService::CreateCooldown(const std::string& name, float duration, bool startRunning,
                                                          float modifier) {
    // Replacing the entry would leave earlier holders with a count-down that is no longer stepped.
    if (_cooldowns.contains(name)) return nullptr;
    return _cooldowns[name] = std::make_shared<Cooldown>(duration, startRunning, modifier);
}

void CooldownService::StartCooldown(const std::string& name) {
    if (_cooldowns.contains(name)) _cooldowns[name]->StartCooldown();
}

bool CooldownService::CheckCooldownState(const std::string& name) const {
    return !_cooldowns.contains(name) || _cooldowns.at(name)->OnCooldown();
}

void CooldownService::Update(float deltaTime) {
    // A copy, since a listener may add or remove count-downs.
    const auto cooldowns = _cooldowns;
    // The copied pointers keep a removed count-down alive, and it still gets this step; one added
    // now waits for the next update.
    for (const auto& [name, cooldown] : cooldowns) cooldown->Update(deltaTime);
}
