/*
 * Logs the missing singleton here, so the template's header needs no logging include.
 */
#include "sdk/runtime/SingletonBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

void WarnOfMissingSingleton(const std::type_info& type) {
    Log::Warning("An instance of " + TypeName(type) + " is needed in the scene, but there is none.");
}
