#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GameObject;

/// Which of its two poses an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in the world and in the tree. Setters return the transform, so that they chain.
class Transform : public Tracked {
public:
    explicit Transform(GameObject& object) : _object(object) {}
    Transform(const Transform&) = delete;

    GameObject& GetObject() const { return _object; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Transform& SetLocalPosition(Vec3 position);
    Transform& SetLocalRotation(Quat rotation);
    Transform& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Transform& SetLocalScale(Vec3 scale);
    Transform& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ::EulerAngles(Rotation()); }
    /// Exact unless an ancestor that is scaled unevenly has a turned child.
    Vec3 WorldScale() const;
    Transform& SetPosition(Vec3 position);
    Transform& SetRotation(Quat rotation);
    Transform& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Turns about the transform's own axes.
    Transform& Rotate(Vec3 degrees) { return SetLocalRotation(_localRotation * Euler(degrees)); }
    Transform& LookAt(Vec3 target, Vec3 up = kUp) { return SetRotation(LookRotation(target - Position(), up)); }

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from its last reading whenever the world pose may have changed since.
    std::uint32_t Revision() const { return World().revision; }

    Ref<Transform> Parent() const { return _parent; }
    /// An empty parent makes the object a root. It becomes the last of its siblings.
    Transform& SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// True for the transform itself, too.
    bool IsChildOf(const Transform& ancestor) const;

    /// The live list: copy it before a loop that adds, moves or destroys children at once.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    Transform& Child(int index) const { return *_children.at(index); }
    /// The first descendant of that name, depth first.
    Ref<Transform> Find(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

private:
    friend class GameObject;
    friend class Scene;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        std::uint32_t revision = 0;
        bool stale = true;
    };

    const WorldPose& World() const {
        if (_world.stale) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    Transform& Moved();
    std::vector<Transform*>& Siblings() const;

    GameObject& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable WorldPose _world;
};
