#pragma once

#include "engine/core/Guid.h"
#include "game/data/PropEnums.h"

/// Something that stands for one prop: a card, or a toy on the table.
class IItemData {
public:
    virtual Guid ItemID() const = 0;
    virtual UnlockType UnlockStatus() const = 0;

protected:
    ~IItemData() = default;
};
