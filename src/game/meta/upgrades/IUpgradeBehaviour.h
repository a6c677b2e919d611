#pragma once

class UpgradeController;

enum class UpgradeZone { Wall, Interior, Ground };

/// One change to the room, made when its zone reaches its level.
class IUpgradeBehaviour {
public:
    virtual void Initialize(UpgradeController& controller) = 0;
    /// From 1.
    virtual int UpgradeLevel() const = 0;
    virtual UpgradeZone Zone() const = 0;
    virtual void Upgrade(bool isEffectEnabled) = 0;
    virtual void Dispose() = 0;

protected:
    ~IUpgradeBehaviour() = default;
};
