/*
 * Binds screen callbacks to the life of their owner and fills in the defaults of the asynchronous
 * popup and loading overlay records. Each setter stores a wrapper that makes its checks when it is
 * called, not when it is set.
 */
#include "sdk/navigation/ContentParams.h"

#include "sdk/navigation/CommonContentTypes.h"

void ContentParams::SetOpenCallback(Owner owner, Action callback) {
    // The stored wrapper is non-empty even for an empty callback, so testing it does not tell
    // whether there is anything to run.
    _openCallback = [owner, callback] {
        if (callback && owner.IsAlive()) callback();
    };
}

void ContentParams::SetCloseCallback(Owner owner, CloseAction callback) {
    _closeCallback = [owner, callback](bool success) {
        if (callback && owner.IsAlive()) callback(success);
    };
}

AsyncPopupParams::AsyncPopupParams(std::string contentType, int waitTimeInSeconds, bool showLoadingOverlay,
                                   std::string loadingOverlayContentType, ::NavigationType navigationType,
                                   bool forceShow)
    : PopupParams(std::move(contentType), navigationType, forceShow),
      WaitTimeInSeconds(waitTimeInSeconds),
      ShowLoadingOverlay(showLoadingOverlay),
      LoadingOverlayContentType(std::move(loadingOverlayContentType)) {
    if (LoadingOverlayContentType.empty()) LoadingOverlayContentType = CommonContentTypes::kLoadingOverlay;
}

// The empty overlay key is replaced in the constructor this delegates to, and SortingOrder starts
// again at 0.
AsyncPopupParams::AsyncPopupParams(const PopupParams& params, int waitTimeInSeconds)
    : AsyncPopupParams(params.ContentType, waitTimeInSeconds, true, {}, params.NavigationType, params.ForceShow) {}

LoadingOverlayParams::LoadingOverlayParams(bool animationEnabled)
    : OverlayParams(CommonContentTypes::kLoadingOverlay, false, true, animationEnabled) {}
