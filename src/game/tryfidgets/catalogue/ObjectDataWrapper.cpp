/*
 * Passes an unlock attempt on; the event is queued first but raised later, once ownership is
 * settled.
 */
#include "game/tryfidgets/catalogue/ObjectDataWrapper.h"

#include "sdk/runtime/CoroutineController.h"

bool ObjectDataWrapper::TryUnlockObject() {
    CoroutineController::DoAfterFixedUpdate(this, [this] { UnlockStateChanged.Raise(); });
    return _objectsController->TryUnlockObject(_data->ID(), ObjectType());
}
