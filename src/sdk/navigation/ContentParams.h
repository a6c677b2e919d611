#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

/// Where a request joins the wait list.
enum class NavigationType : std::uint8_t {
    Queue,  ///< At the back.
    Stack,  ///< At the front.
};

/// What a screen is opened with. A screen that needs more derives a record of its own.
class ContentParams {
public:
    using CloseAction = std::function<void(bool success)>;

    explicit ContentParams(std::string contentType = {}) : ContentType(std::move(contentType)) {}
    virtual ~ContentParams() = default;

    // Each callback lapses with its owner.
    const Action& OpenCallback() const { return _openCallback; }
    const CloseAction& CloseCallback() const { return _closeCallback; }
    void SetOpenCallback(Owner owner, Action callback);
    void SetCloseCallback(Owner owner, CloseAction callback);

    std::string ContentType;

private:
    Action _openCallback;
    CloseAction _closeCallback;
};

struct PanelParams : ContentParams {
    explicit PanelParams(std::string contentType) : ContentParams(std::move(contentType)) {}

    /// A derived record that is to be copied whole overrides this.
    virtual std::shared_ptr<PanelParams> CreateShallowCopy() const { return std::make_shared<PanelParams>(*this); }
};

/// What popups and overlays have in common: they can wait for their turn.
struct ModalParams : ContentParams {
    ModalParams(std::string contentType, ::NavigationType navigationType)
        : ContentParams(std::move(contentType)), NavigationType(navigationType) {}

    ::NavigationType NavigationType;
};

struct PopupParams : ModalParams {
    explicit PopupParams(std::string contentType, ::NavigationType navigationType = ::NavigationType::Queue,
                         bool forceShow = false)
        : ModalParams(std::move(contentType), navigationType), ForceShow(forceShow) {}

    bool operator==(const PopupParams& other) const { return ContentType == other.ContentType; }

    bool ForceShow;        ///< Opens even over a panel that blacklists it.
    int SortingOrder = 0;  ///< Written by the manager on opening.
};

/// For a popup that loads its content before it shows.
struct AsyncPopupParams : PopupParams {
    static constexpr int kNoTimeLimit = -1;

    /// An empty overlay key means the standard loading overlay.
    explicit AsyncPopupParams(std::string contentType, int waitTimeInSeconds = kNoTimeLimit,
                              bool showLoadingOverlay = true, std::string loadingOverlayContentType = {},
                              ::NavigationType navigationType = ::NavigationType::Queue, bool forceShow = false);
    /// The callbacks are not carried over.
    AsyncPopupParams(const PopupParams& params, int waitTimeInSeconds);

    int WaitTimeInSeconds;
    bool ShowLoadingOverlay;
    std::string LoadingOverlayContentType;
};

struct OverlayParams : ModalParams {
    explicit OverlayParams(std::string contentType, bool ignoreCloseButton = false, bool showBackgroundImage = true,
                           bool animationEnabled = true, ::NavigationType navigationType = ::NavigationType::Stack)
        : ModalParams(std::move(contentType), navigationType),
          IgnoreCloseButton(ignoreCloseButton),
          ShowBackgroundImage(showBackgroundImage),
          AnimationEnabled(animationEnabled) {}

    bool IgnoreCloseButton;    ///< For the screen's own use.
    bool ShowBackgroundImage;  ///< Likewise.
    bool AnimationEnabled;
};

struct LoadingOverlayParams : OverlayParams {
    explicit LoadingOverlayParams(bool animationEnabled = true);
};
