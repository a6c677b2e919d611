#pragma once

#include <functional>
#include <memory>

#include "sdk/navigation/ContentParams.h"

/// A request to the popup priority queue.
struct RegisterPopupCommand {
    std::shared_ptr<PopupParams> Params;
    int Priority = 0;  ///< Higher opens first.
    /// Asked when the popup's turn comes.
    std::function<bool()> ExecuteCondition = [] { return true; };
};
