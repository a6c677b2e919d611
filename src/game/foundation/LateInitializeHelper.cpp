/*
 * Queues actions in one shared buffer until the client reports that it is initialized, then runs
 * them in the order they came. The buffer subscribes to the client when the first action has to
 * wait.
 */
#include "game/foundation/LateInitializeHelper.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Slot.h"
#include "sdk/gamemaster/ZorbGm.h"

namespace {

struct LateInitializeCommand {
    Owner Source;
    Action CallBack;
};

struct Buffer : Tracked {
    void OnStatusChanged(ZorbGm::InitializationStatus status) {
        if (status != ZorbGm::InitializationStatus::Initialized) return;
        // The list is emptied before the first call, so an action that queues or removes others
        // does not disturb this loop.
        for (const LateInitializeCommand& command : std::exchange(commands, {})) {
            // The source may have gone while its action waited.
            if (command.Source.IsAlive()) command.CallBack();
        }
    }

    std::vector<LateInitializeCommand> commands;
    bool subscribed = false;
};

}  // namespace

void LateInitializeHelper::DoAfterLateInitialize(Owner source, Action action) {
    if (!source.IsAlive() || !action) return;
    if (ZorbGm::IsInitialized()) return action();

    Buffer& buffer = Slot<Buffer>();
    // Clears out lapsed actions on each addition, so they do not pile up while the client stays
    // uninitialized.
    std::erase_if(buffer.commands, [](const LateInitializeCommand& command) { return !command.Source.IsAlive(); });
    buffer.commands.push_back({std::move(source), std::move(action)});
    if (!std::exchange(buffer.subscribed, true)) ZorbGm::StatusChanged().Subscribe(&buffer, &Buffer::OnStatusChanged);
}

void LateInitializeHelper::RemoveFromBuffer(const Owner& source) {
    auto& commands = Slot<Buffer>().commands;
    const auto found = std::ranges::find(commands, source, &LateInitializeCommand::Source);
    if (found != commands.end()) commands.erase(found);
}

void LateInitializeHelper::Dispose() {
    ZorbGm::StatusChanged().UnsubscribeAll(Slot<Buffer>());
}
