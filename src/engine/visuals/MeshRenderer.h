#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/visuals/Material.h"

class Mesh;
struct Model;

/// Which of a model's two meshes is drawn.
enum class MeshDetail {
    BySize,  ///< The full one while it is large on screen.
    Light,
    Full,
};

/// Shows a baked model or a mesh made at run time. Renderers of the same mesh are drawn in one call, so share meshes.
class MeshRenderer : public Component {
public:
    struct Setup {
        std::string model;                 ///< As for Assets::GetModel.
        std::shared_ptr<const Mesh> mesh;  ///< In place of a model.
        Material material;
        std::shared_ptr<const Material> sharedMaterial;  ///< In place of `material`.
        MeshDetail detail = MeshDetail::BySize;
        bool castsShadow = true;  ///< Switch it off for floors, walls and table tops: shadows cost by the area.
        bool receivesShadow = true;
    };

    /// Throws when there is no such model.
    explicit MeshRenderer(Setup setup);

    /// Empty while a run-time mesh is shown.
    const std::shared_ptr<const Model>& GetModel() const { return _model; }
    void SetModel(std::string_view name);
    /// The run-time mesh or the model's: its light one only when the detail is `Light`. May be empty.
    const std::shared_ptr<const Mesh>& GetMesh() const { return MeshFor(_detail != MeshDetail::Light); }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<const Mesh>& MeshFor(bool fullDetail) const;
    MeshDetail Detail() const { return _detail; }

    const Material& GetMaterial() const { return _sharedMaterial ? *_sharedMaterial : _material; }
    void SetMaterial(Material material);
    /// This renderer's own material, which starts as a copy of the one it shared.
    Material& EditMaterial();
    Color GetColor() const { return GetMaterial().color; }
    void SetColor(Color color) { EditMaterial().color = color; }

    /// 0 shows the mesh as it is, 100 its whole blend shape.
    float BlendShapeWeight() const { return _blendShapeWeight; }
    void SetBlendShapeWeight(float weight) { _blendShapeWeight = weight; }

    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool casts) { _castsShadow = casts; }
    bool ReceivesShadow() const { return _receivesShadow; }

    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const Model> _model;
    std::shared_ptr<const Mesh> _mesh;
    Material _material;
    std::shared_ptr<const Material> _sharedMaterial;
    MeshDetail _detail;
    float _blendShapeWeight = 0;
    bool _castsShadow;
    bool _receivesShadow;
};
