#pragma once

#include <vector>

#include "sdk/navigation/ContentBase.h"

class Button;

/// What popups and overlays share: an optional close button, and scaling in and out on real time.
class ModalView : public ContentBase {
public:
    /// The elements are shown and hidden along with the button.
    void SetCloseButton(Ref<Button> button, std::vector<Ref<GameObject>> elements = {});
    const Ref<Button>& CloseButton() const { return _closeButton; }

    virtual void SetCloseButtonVisibility(bool shown);
    virtual void CloseButtonClicked() = 0;

protected:
    bool IsCloseButtonActive() const;

    /// Ends in FinishOpening.
    void ScaleIn();
    /// Ends in FinishClosing.
    void ScaleOut();
    void FinishOpening();
    void FinishClosing();
    void SetTakesTaps(bool takesTaps);

private:
    Ref<Button> _closeButton;
    std::vector<Ref<GameObject>> _closeButtonElements;
};
