#pragma once

#include "engine/core/DateTime.h"
#include "sdk/navigation/PopupView.h"

/// A popup that loads its content behind the loading overlay before it shows, and gives up after a time limit.
class AsyncPopupView : public PopupView {
public:
    bool OpenPopup(const std::shared_ptr<PopupParams>& params) override;
    void ClosePopup() override;
    void ClosePopupNow() override;
    void CloseButtonClicked() override;
    void OnOpened() override;

protected:
    /// Whether to open at all. The parameters are null when the caller gave plain ones.
    virtual bool CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>& /*params*/) { return true; }
    /// Loads the content. The object is still inactive while this runs.
    virtual Routine InitializeContent();

    const std::shared_ptr<AsyncPopupParams>& AsyncParams() const { return _popupParams; }

private:
    void InitiateAsyncOperations();
    void AbandonLoading();
    Routine WaitTimer();
    void OnContentInitialized(bool stopped);
    void OnLoadingPopupClosed(const std::string& contentType);

    std::shared_ptr<AsyncPopupParams> _popupParams;
    std::string _contentRoutineKey;
    DateTime _toBeClosedAt;
    bool _contentInitialized = false;
    bool _popupOpened = false;
};
