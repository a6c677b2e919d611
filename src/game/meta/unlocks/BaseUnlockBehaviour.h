#pragma once

#include "engine/scene/Component.h"

class Button;
class IItemData;

/// A lock on a card, for whose IItemData it looks in its parents. It starts hidden.
class BaseUnlockBehaviour : public Component {
public:
    struct Setup {
        Ref<GameObject> buttonParent;  ///< Shown while locked.
        Ref<Button> button;
    };

    bool Initialized() const { return _initialized; }
    Ref<IItemData> DataObject() const;
    Button& GetButton() const { return *_setup.button; }

    void ForceLock() { ToggleLock(true); }
    void ForceUnlock();

protected:
    explicit BaseUnlockBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Awake() override;
    void OnDestroy() override;

    /// Once the game is initialised.
    virtual void Initialize() {}
    virtual void ToggleLock(bool locked);
    /// Opens the lock and stops listening to its button.
    virtual void Dispose();
    virtual void TryLock() = 0;
    virtual bool UnlockItem() = 0;
    virtual void InitializeLockInternal() = 0;

    void SetInitialized(bool initialized) { _initialized = initialized; }
    void SetButton(Ref<Button> button) { _setup.button = std::move(button); }
    /// In place of whatever the lock did on a press before.
    void SetButtonAction(Action action);

private:
    Setup _setup;
    bool _initialized = false;
};
