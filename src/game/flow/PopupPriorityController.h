#pragma once

#include <memory>
#include <vector>

#include "game/data/RegisterPopupCommand.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// Collects the popups asked for until the end of the next frame, then queues them, the most important first.
class PopupPriorityController : public SingletonBehaviour<PopupPriorityController> {
public:
    void Register(std::shared_ptr<PopupParams> popupToBeOpened, int priority);
    void Register(RegisterPopupCommand command);

    /// Whether requests are waiting to be handed to the popup manager.
    bool IsCollecting() const { return !_popupPriorityBuffer.empty(); }

private:
    void OnAwake() override {}
    Routine Execute();

    std::vector<RegisterPopupCommand> _popupPriorityBuffer;
};
