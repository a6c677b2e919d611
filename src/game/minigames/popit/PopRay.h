#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/Camera.h"

/// The pop at a point of the screen, if that is the first thing there and it can be pressed now.
template <class Pop>
Ref<Pop> PressablePopAt(Vec2 screenPoint) {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint));
    const Ref<Pop> pop = hit ? hit->object->Get<Pop>() : nullptr;
    return pop && pop->IsPressable() ? pop : nullptr;
}
