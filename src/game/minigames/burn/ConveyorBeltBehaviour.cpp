/*
 * Scrolls the belt's texture and carries along the objects in its trigger, both at the same set
 * speed and only between a level's start and its completion.
 */
#include "game/minigames/burn/ConveyorBeltBehaviour.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/flow/LevelBehaviour.h"
#include "game/foundation/Layers.h"

void ConveyorBeltBehaviour::OnAttached() {
    LevelBehaviour::Started().Subscribe(this, [this] { _started = true; });
    LevelBehaviour::Completed().Subscribe(this, [this] { _started = false; });
}

void ConveyorBeltBehaviour::Update() {
    if (!_started) return;
    // Whole repeats are left out, as they would only cost precision.
    const double offset = std::fmod(_setup.speed * kPatternsPerUnit * Time::Now(), 1);
    // An offset of 3.25 patterns becomes 0.25, which looks the same on a repeating texture.
    _setup.belt->EditMaterial().textureOffset = Vec2(0, offset);
}

void ConveyorBeltBehaviour::OnTriggerStay(Collider& other) {
    if (!_started || other.GetObject().Tag() == kBeltTag) return;
    Transform& load = other.GetTransform();
    // Each call moves the load by one fixed step's share of the speed.
    load.SetPosition(load.Position() + _setup.belt->GetTransform().Forward() * (_setup.speed * Time::kFixedStep));
}
