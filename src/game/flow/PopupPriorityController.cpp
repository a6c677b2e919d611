/*
 * Gathers popup requests in a buffer and hands them to the popup manager in batches sorted by
 * priority, using one coroutine that runs while requests remain.
 */
#include "game/flow/PopupPriorityController.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

void PopupPriorityController::Register(std::shared_ptr<PopupParams> popupToBeOpened, int priority) {
    Register(RegisterPopupCommand{std::move(popupToBeOpened), priority});
}

void PopupPriorityController::Register(RegisterPopupCommand command) {
    constexpr const char* kKey = "Execute";
    // Buffered before the coroutine starts, because Execute ends at once if it finds the buffer
    // empty.
    _popupPriorityBuffer.push_back(std::move(command));
    if (!CoroutineController::IsCoroutineRunning(kKey)) CoroutineController::StartCoroutine(this, Execute(), kKey);
}

Routine PopupPriorityController::Execute() {
    // A popup that asks for another while it opens begins the next window.
    while (IsCollecting()) {
        co_await Wait::EndOfFrame();
        auto commands = std::exchange(_popupPriorityBuffer, {});
        // Stable, so equal priorities keep their order of arrival: 1, 5, 5 becomes 5, 5, 1.
        std::ranges::stable_sort(commands, std::greater(), &RegisterPopupCommand::Priority);
        for (const RegisterPopupCommand& command : commands) {
            Guarded([&] {
                if (command.ExecuteCondition && command.ExecuteCondition()) Nav::Popup().Register(command.Params);
            });
        }
    }
}
