#pragma once

#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/MeshRenderer.h"

/// The handles of a toy that is shaped by a deformer object instead of a soft body.
class ScaleBehaviour : public Component {
public:
    struct Setup {
        Ref<Transform> meshObject;  ///< With a MeshRenderer and a MeshCollider.
        Ref<GameObject> deformerObject;
    };

    explicit ScaleBehaviour(Setup setup) : _setup(std::move(setup)) {}

    Vec3 DefaultScale() const { return _defaultScale; }
    void Scale(Vec3 scale) { _setup.meshObject->SetLocalScale(scale); }
    void SetDeformerPosition(Vec3 position) { _setup.deformerObject->GetTransform().SetPosition(position); }
    void ToggleDeformer(bool shown) { _setup.deformerObject->SetActive(shown); }

private:
    void Awake() override {
        ToggleDeformer(false);
        _defaultScale = _setup.meshObject->LocalScale();
    }

    void Start() override {
        const GameObject& object = _setup.meshObject->GetObject();
        object.Get<MeshCollider>()->SetMesh(object.Get<MeshRenderer>()->GetMesh());
    }

    Setup _setup;
    Vec3 _defaultScale{1};
};
