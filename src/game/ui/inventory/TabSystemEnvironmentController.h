#pragma once

#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

/// Base of what rearranges the scene to make room for the tab layout, once the game knows that it is in force.
class TabSystemEnvironmentController : public Component {
protected:
    virtual void Initialize() {}
    virtual void Dispose() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

private:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

    bool _isInitialized = false;
};

/// Where an object goes in the tab layout. What is left out stays as it is.
struct ObjectTransform {
    Ref<Transform> object;
    std::optional<Vec3> position;
    bool isLocalPosition = false;
    std::optional<Vec3> rotation;  ///< Euler angles.
    bool isLocalRotation = false;
    std::optional<Vec3> scale;
};

class TabSystemTransformController : public TabSystemEnvironmentController {
public:
    explicit TabSystemTransformController(std::vector<ObjectTransform> targets) : _targets(std::move(targets)) {}

private:
    void Initialize() override;

    std::vector<ObjectTransform> _targets;
};

struct ObjectUiTransform {
    Ref<RectTransform> object;
    Vec2 position{0};  ///< Anchored.
};

/// Places its targets again whenever it is shown.
class TabSystemUiTransformController : public TabSystemEnvironmentController {
public:
    explicit TabSystemUiTransformController(std::vector<ObjectUiTransform> targets) : _targets(std::move(targets)) {}

private:
    void Initialize() override;
    void OnEnable() override;

    std::vector<ObjectUiTransform> _targets;
};
