#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/runtime/SerializableDictionary.h"

class Graphic;

/// Keeps one full-screen background right behind the topmost popup or overlay, to dim and block what lies below.
class BlackenManager : public Component {
public:
    struct Setup {
        Ref<Transform> popupRoot;
        Ref<Transform> overlayRoot;
        Ref<Graphic> background;  ///< Its opacity holds for every popup without one of its own.
    };

    explicit BlackenManager(Setup setup) : _setup(std::move(setup)) {}

    void SetPopupAlpha(std::string contentType, float alpha);
    /// Lifts an element, such as the coin counter, above the dimming while one of these screens is on top.
    /// Of several elements listed for one screen, only the first is lifted.
    void AddNonBlockedObject(Transform& object, std::vector<std::string> contentTypes);

private:
    struct NonBlockedObjectInfo {
        Ref<Transform> object;
        Ref<Transform> originalParent;
        std::vector<std::string> contentTypes;
    };

    /// An empty content type stands for whatever is open.
    struct ViewState {
        std::string popup;
        std::string overlay;
    };

    void Awake() override;

    void PopupOnOpening(const std::string& contentType);
    void PopupOnClosed();
    void PopupOnAllPopupsClosed();
    void OverlayOnOpening(const std::string& contentType);
    void OverlayOnClosed();

    float AlphaFor(const std::string& popupType) const;
    void ShowBackgroundUnder(Transform& root);
    void HandleElementElevation(ViewState activatingViews);

    Setup _setup;
    SerializableDictionary<std::string, float> _popupAlphaOverrides;
    std::vector<NonBlockedObjectInfo> _nonBlockedObjects;
    float _initialAlphaValue = 1;
};
