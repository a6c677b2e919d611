#pragma once

#include <optional>

#include "game/data/PropPack.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// Grants props: whole packs, and single ones that were bought or watched for.
class ItemController : public SingletonBehaviour<ItemController> {
public:
    /// Offers the pack in its popup; the callback gets the answer before the grant. Nothing happens for null.
    void AddPack(const PropPack* pack, std::function<void(bool accepted)> onClosed = {});
    /// The classic layout gives a declined pack too, locked.
    void OnPopupClosed(const PropPack& pack, bool accepted);

    /// The classic layout's grant. Without a status, each prop takes its own.
    void AddPackItems(const PropPack& pack, std::optional<UnlockType> status);
    /// The tab layout's grant.
    void AddPackItems(const PropPack& pack);
    /// False for an unknown prop.
    bool UnlockItem(Guid id, std::optional<UnlockType> status = {});

    const PropData* GetPropData(Guid id) const;
};
