/*
 * Enters the camera in the shared CameraBlender while enabled, and removes it afterwards.
 */
#include "engine/visuals/VirtualCamera.h"

#include "engine/core/Slot.h"
#include "engine/visuals/CameraBlender.h"

void VirtualCamera::OnEnable() {
    Slot<CameraBlender>().Add(*this);
}

void VirtualCamera::OnDisable() {
    Slot<CameraBlender>().Remove(*this);
}
