/*
 * Switches from the intro camera to the table's before raising Completed, so listeners find the
 * table camera already on.
 */
#include "game/trading/TableFallBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"

namespace {

struct TableFallEvents {
    Event<> completed;
};

}  // namespace

Event<>& TableFallBehaviour::Completed() {
    return Slot<TableFallEvents>().completed;
}

void TableFallBehaviour::Start() {
    _setup.introCamera->SetActive(false);
    _setup.tableCamera->SetActive(true);
    Completed().Raise();
}
