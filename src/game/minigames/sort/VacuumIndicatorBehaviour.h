#pragma once

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

/// The trigger below the pipe, its parent: it offers the pipe every item within reach.
class VacuumIndicatorBehaviour : public Component, public IContactListener {
public:
    void OnTriggerStay(Collider& other) override;
};
