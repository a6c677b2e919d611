/*
 * Keeps the list of enabled world graphics; overriding classes must call these.
 */
#include "engine/visuals/WorldGraphic.h"

#include "engine/visuals/EnabledList.h"

void WorldGraphic::OnEnable() {
    EnabledList<WorldGraphic>::Add(*this);
}
void WorldGraphic::OnDisable() {
    EnabledList<WorldGraphic>::Remove(*this);
}
