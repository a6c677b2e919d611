/*
 * Holds what the drawing code needs to show one mesh: its shape, from a model or a run-time mesh,
 * and its material, shared or its own. Setting either shape clears the other. While enabled, the
 * renderer stands in the `EnabledList`.
 */
#include "engine/visuals/MeshRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/scene/Transform.h"
#include "engine/visuals/EnabledList.h"

MeshRenderer::MeshRenderer(Setup setup)
    : _mesh(std::move(setup.mesh)),
      _material(std::move(setup.material)),
      _sharedMaterial(std::move(setup.sharedMaterial)),
      _detail(setup.detail),
      _castsShadow(setup.castsShadow),
      _receivesShadow(setup.receivesShadow) {
    // A given mesh wins over a model's name; with neither, there is nothing to show.
    if (!_mesh && !setup.model.empty()) SetModel(setup.model);
}

void MeshRenderer::SetModel(std::string_view name) {
    // Fetched first, so if the name is unknown and this throws, the present mesh stays.
    _model = Assets::GetModel(name);
    _mesh = nullptr;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _model = nullptr;
}

const std::shared_ptr<const Mesh>& MeshRenderer::MeshFor(bool fullDetail) const {
    if (!_model) return _mesh;
    return fullDetail ? _model->full : _model->light;
}

void MeshRenderer::SetMaterial(Material material) {
    _material = std::move(material);
    _sharedMaterial = nullptr;
}

Material& MeshRenderer::EditMaterial() {
    // Copies the shared material before the first edit, so the other renderers that use it do not
    // change.
    if (_sharedMaterial) SetMaterial(*_sharedMaterial);
    return _material;
}

Bounds MeshRenderer::LocalBounds() const {
    if (_model) return _model->bounds;
    return _mesh ? _mesh->LocalBounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::OnEnable() {
    EnabledList<MeshRenderer>::Add(*this);
}
void MeshRenderer::OnDisable() {
    // The list holds plain pointers, so the renderer must leave it before it is destroyed.
    EnabledList<MeshRenderer>::Remove(*this);
}
