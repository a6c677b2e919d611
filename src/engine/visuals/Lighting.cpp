/*
 * Picks the settings from the list of enabled instances, so disabling the latest hands the scene
 * back to the one enabled before it.
 */
#include "engine/visuals/Lighting.h"

#include "engine/visuals/EnabledList.h"

namespace {

constexpr Lighting::Setup kDaylight;

}  // namespace

const Lighting::Setup& Lighting::Current() {
    const auto& enabled = EnabledList<Lighting>::All();
    return enabled.empty() ? kDaylight : enabled.back()->_setup;
}

void Lighting::OnEnable() {
    EnabledList<Lighting>::Add(*this);
}
void Lighting::OnDisable() {
    EnabledList<Lighting>::Remove(*this);
}
